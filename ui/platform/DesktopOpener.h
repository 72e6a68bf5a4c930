#pragma once

#include <QUrl>

#include <functional>

// Every file or folder the program hands to the desktop (its picture viewer,
// its file manager) goes through openOnDesktop. A test installs a handler
// that answers instead, so that no test ever starts another program.
class DesktopOpenerSeam {
public:
    // The handler's answer: whether the desktop took the URL.
    using Handler = std::function<bool(const QUrl&)>;

    static void setHandler(Handler handler);
    static void clear();
};

// False when the desktop has nothing to open the URL with.
bool openOnDesktop(const QUrl& url);
