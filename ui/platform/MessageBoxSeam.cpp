/*
 * Routes every message box either to the one process-wide handler or to a MessageDialog on the
 * active window, and counts the boxes still waiting for an answer.
 */
#include "ui/platform/MessageBoxSeam.h"

#include "ui/platform/MessageDialog.h"

#include <QApplication>

namespace {

MessageBoxSeam::Handler& installedHandler() {
    static MessageBoxSeam::Handler handler;
    return handler;
}

int openBoxes = 0;

// Counts a box from the moment it is asked for until it has its answer.
class OpenBox {
public:
    OpenBox() { ++openBoxes; }
    ~OpenBox() { --openBoxes; }
    OpenBox(const OpenBox&) = delete;
    OpenBox& operator=(const OpenBox&) = delete;
};

} // namespace

void MessageBoxSeam::setHandler(Handler handler) {
    installedHandler() = std::move(handler);
}

void MessageBoxSeam::clear() {
    installedHandler() = nullptr;
}

int showMessageBox(const MessageRequest& request) {
    // The guard lives until the answer returns, so a box opened inside another box's event loop
    // makes the count 2. The count drops again even if the handler throws.
    const OpenBox counted;
    if (const auto& handler = installedHandler()) {
        return handler(request);
    }
    MessageDialog dialog(request, QApplication::activeWindow());
    return dialog.exec();
}

int messageBoxesOpen() {
    return openBoxes;
}
