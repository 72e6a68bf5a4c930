#include "ProgramRun.h"

#include "EndingSignals.h"
#include "ProgramLock.h"
#include "ProgramPaths.h"
#include "VardelMain.h"
#include "WindowMessages.h"

#include <QApplication>
#include <QSessionManager>

#include <algorithm>

namespace {

// The session manager asks for the save before it ends the log-on; a user
// who goes back to the window cancels the log-out.
void saveOnSessionEnd(TForm1& window) {
    QObject::connect(qApp, &QGuiApplication::commitDataRequest, &window,
                     [&window](QSessionManager& manager) {
                         const bool mayAsk = manager.allowsInteraction();
                         if (!window.saveForSessionEnd(mayAsk))
                             manager.cancel();
                         if (mayAsk)
                             manager.release();
                     });
}

} // namespace

int runVardel(QApplication& app) {
    ProgramLock lock;
    if (!lock.claim()) {
        showAnotherCopyRunning(QString::fromStdString(programFolder()), lock.holder());
        return 1;
    }
    TForm1 window;
    const EndingSignals endings;
    QObject::connect(&endings, &EndingSignals::endRequested, &window,
                     &TForm1::requestUnattendedEnd);
    saveOnSessionEnd(window);
    window.show();
    const int status = app.exec();
    return std::max(status, window.exitStatus());
}
