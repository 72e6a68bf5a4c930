#include "ProgramRun.h"

#include "EndingSignals.h"
#include "FileError.h"
#include "ProgramLock.h"
#include "ProgramPaths.h"
#include "VardelMain.h"
#include "WindowMessages.h"

#include <QApplication>
#include <QFile>
#include <QSessionManager>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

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

// Made for its user alone when it is missing, before any of its files is
// touched; false when it cannot be made, which the box has told.
QString reasonFor(const std::string& folder, int error) {
    return QString::fromStdString(FileError(ioErrorCannotOpen, folder, error).reason());
}

bool programFolderReady() {
    const int error = makeProgramFolder();
    if (error == 0) {
        keepProgramFolderPrivate();
        return true;
    }
    const std::string folder = programFolder();
    showCannotMakeProgramFolder(QString::fromStdString(folder), reasonFor(folder, error));
    return false;
}

// Once the event loop runs, so that any box it shows stands over the window.
void openWhenShown(TForm1& window, const QString& catalogueFile) {
    QMetaObject::invokeMethod(
        &window,
        [&window, path = QFile::encodeName(catalogueFile).toStdString()] {
            window.openCatalogueFile(path);
        },
        Qt::QueuedConnection);
}

} // namespace

// A folder that other accounts could read would show them every catalogue
// and backup in it.
void keepProgramFolderPrivate() {
    const FolderPrivacy privacy = narrowProgramFolder();
    const QString folder = QString::fromStdString(programFolder());
    if (privacy.outcome == FolderPrivacy::narrowed)
        tellProgramFolderNarrowed(folder);
    else if (privacy.outcome == FolderPrivacy::cannotNarrow)
        tellProgramFolderOpenToOthers(folder, reasonFor(programFolder(), privacy.error));
}

int runVardel(QApplication& app, const QString& catalogueFile) {
    if (!programFolderReady())
        return 1;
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
    window.leaveCardsToProcessEnd();
    window.show();
    if (!catalogueFile.isEmpty())
        openWhenShown(window, catalogueFile);
    const int loopStatus = app.exec();
    const int status = std::max(loopStatus, window.exitStatus());
    if (window.cardsLeftToProcessEnd()) {
        // Freeing a million cards one by one would take longer than the save.
        lock.release();
        std::fflush(nullptr);
        std::_Exit(status);
    }
    return status;
}
