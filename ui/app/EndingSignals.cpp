#include "ui/app/EndingSignals.h"

#include <QSocketNotifier>

#include <cerrno>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// Both ends of the socket the handler writes to; one program has one.
int sockets[2] = {-1, -1};

extern "C" void writeSignalByte(int signalNumber) {
    const int savedErrno = errno;
    const char byte = static_cast<char>(signalNumber);
    // A full socket already holds a request; nothing is lost by dropping this one.
    [[maybe_unused]] const ssize_t written = ::write(sockets[0], &byte, 1);
    errno = savedErrno;
}

} // namespace

EndingSignals::EndingSignals(QObject* parent) : QObject(parent) {
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, sockets) != 0)
        return; // without the socket the signals keep their default action
    notifier_ = new QSocketNotifier(sockets[1], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &EndingSignals::readPending);

    struct sigaction action {};
    action.sa_handler = writeSignalByte;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (std::size_t i = 0; i < handled.size(); ++i)
        ::sigaction(handled[i], &action, &previous_[i]);
}

EndingSignals::~EndingSignals() {
    if (notifier_ == nullptr)
        return;
    for (std::size_t i = 0; i < handled.size(); ++i)
        ::sigaction(handled[i], &previous_[i], nullptr);
    delete notifier_;
    for (int& socket : sockets) {
        ::close(socket);
        socket = -1;
    }
}

void EndingSignals::readPending() {
    char bytes[16];
    bool any = false;
    while (::read(sockets[1], bytes, sizeof bytes) > 0)
        any = true;
    if (any)
        emit endRequested();
}
