#include "MessageBoxSeam.h"

#include "MessageDialog.h"

#include <QApplication>

namespace {

MessageBoxSeam::Handler& installedHandler() {
    static MessageBoxSeam::Handler handler;
    return handler;
}

} // namespace

void MessageBoxSeam::setHandler(Handler handler) {
    installedHandler() = std::move(handler);
}

void MessageBoxSeam::clear() {
    installedHandler() = nullptr;
}

int showMessageBox(const MessageRequest& request) {
    if (const auto& handler = installedHandler()) {
        return handler(request);
    }
    MessageDialog dialog(request, QApplication::activeWindow());
    return dialog.exec();
}
