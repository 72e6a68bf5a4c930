#pragma once

#include <QObject>

#include <array>
#include <csignal>

class QSocketNotifier;

// Turns the signals that ask the program to end (SIGTERM from kill or a
// shut-down, SIGHUP from a closed terminal, SIGINT from Ctrl+C) into the Qt
// signal endRequested on the GUI thread. The handler only writes a byte to a
// socket, the one thing it may safely do; the event loop reads it there.
// Dropping the object gives the signals back their previous handlers.
class EndingSignals : public QObject {
    Q_OBJECT

public:
    explicit EndingSignals(QObject* parent = nullptr);
    ~EndingSignals() override;

signals:
    void endRequested();

private:
    void readPending();

    static constexpr std::array<int, 3> handled = {SIGTERM, SIGHUP, SIGINT};
    std::array<struct sigaction, handled.size()> previous_{};
    QSocketNotifier* notifier_ = nullptr;
};
