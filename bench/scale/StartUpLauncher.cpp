// A whole program run for the start-up, closing-save and memory rows: the
// program's own start-up on the program folder given, ended from outside the
// window once it is first exposed. "show" ends the process there at once;
// "save" closes the window instead, as the user would, and prints the moment
// of the close on the monotonic clock, for the parent to time the save up to
// the end of the process. Both print the resident memory when the window was
// first exposed.
#include "bench/scale/ProcessMemory.h"
#include "storage/ProgramPaths.h"
#include "ui/app/AppFont.h"
#include "ui/app/JapaneseQtTexts.h"
#include "ui/app/ProgramRun.h"
#include "ui/app/VardelApplication.h"
#include "ui/platform/MessageBoxSeam.h"
#include "ui/platform/MessageRequest.h"

#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

class FirstExposure : public QObject {
public:
    explicit FirstExposure(bool closeTheWindow) : closeTheWindow_(closeTheWindow) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* window = qobject_cast<QWindow*>(watched);
        if (!seen_ && event->type() == QEvent::Expose && window && window->isExposed()) {
            seen_ = true;
            std::printf("rss %lld\n", static_cast<long long>(residentBytes()));
            // Queued, so that the exposure itself (the first paint) is handled first.
            QTimer::singleShot(0, [this] { closeTheWindow_ ? closeWindows() : endNow(); });
        }
        return false;
    }

private:
    static void endNow() {
        std::fflush(stdout);
        std::_Exit(0);
    }

    static void closeWindows() {
        const auto now = std::chrono::steady_clock::now().time_since_epoch();
        std::printf("closed %.9f\n", std::chrono::duration<double>(now).count());
        std::fflush(stdout);
        for (QWidget* widget : QApplication::topLevelWidgets())
            widget->close();
    }

    bool closeTheWindow_;
    bool seen_ = false;
};

} // namespace

int main(int argc, char* argv[]) {
    if (argc != 3 || (std::strcmp(argv[2], "show") != 0 && std::strcmp(argv[2], "save") != 0)) {
        std::fprintf(stderr, "usage: %s PROGRAM_FOLDER show|save\n", argv[0]);
        return 2;
    }
    std::signal(SIGXFSZ, SIG_IGN);
    setProgramFolder(argv[1]);
    const bool timeTheSave = std::strcmp(argv[2], "save") == 0;
    VardelApplication app(argc, argv);
    useCatalogueFont(app);
    useJapaneseQtTexts(app);
    MessageBoxSeam::setHandler([](const MessageRequest& request) {
        std::fprintf(stderr, "a message box was shown: %s\n", request.text.toUtf8().constData());
        return mrOk;
    });
    FirstExposure exposure(timeTheSave);
    app.installEventFilter(&exposure);
    const int status = runVardel(app);
    std::fflush(stdout);
    std::_Exit(status);
}
