/*
 * Sends each desktop open request to the one process-wide handler when a test has installed it,
 * and only otherwise to QDesktopServices.
 */
#include "ui/platform/DesktopOpener.h"

#include <QDesktopServices>

namespace {

DesktopOpenerSeam::Handler& installedHandler() {
    static DesktopOpenerSeam::Handler handler;
    return handler;
}

} // namespace

void DesktopOpenerSeam::setHandler(Handler handler) {
    installedHandler() = std::move(handler);
}

void DesktopOpenerSeam::clear() {
    installedHandler() = nullptr;
}

bool openOnDesktop(const QUrl& url) {
    if (const auto& handler = installedHandler())
        return handler(url);
    return QDesktopServices::openUrl(url);
}
