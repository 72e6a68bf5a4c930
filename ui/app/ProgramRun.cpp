#include "ui/app/ProgramRun.h"

#include "storage/FileError.h"
#include "storage/ProgramPaths.h"
#include "ui/app/DisplayLoss.h"
#include "ui/app/EndingSignals.h"
#include "ui/app/ProgramLock.h"
#include "ui/mainwindow/VardelMain.h"
#include "ui/mainwindow/WindowMessages.h"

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

QString reasonFor(const std::string& folder, int error) {
    return QString::fromStdString(FileError(ioErrorCannotOpen, folder, error).reason());
}

// Made for its user alone when it is missing, before any of its files is
// touched; false when it cannot be made, which the box has told.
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

// False when another copy runs on the program folder, which the box has told.
// Where no lock can be made the program runs unguarded: unguarded then says
// why, for the close to ask before it replaces the data file.
bool claimProgramFolder(ProgramLock& lock, QString& unguarded) {
    const LockClaim claim = lock.claim();
    switch (claim.outcome) {
    case LockClaim::Taken:
        return true;
    case LockClaim::HeldElsewhere:
        showAnotherCopyRunning(QString::fromStdString(programFolder()), claim.holder);
        return false;
    case LockClaim::NotTaken:
        showProgramLockNotTaken(lock.path(), claim.why);
        unguarded =
            QCoreApplication::translate(
                "TForm1", "ロックファイルを作れず、別のヴァルデルから守られていません（%1）")
                .arg(claim.why);
        return true;
    }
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
    QString unguarded;
    if (!claimProgramFolder(lock, unguarded))
        return 1;
    TForm1 window;
    if (!unguarded.isEmpty())
        window.setDefaultFileUnwritable(unguarded);
    const DisplayLossRecovery displayLoss(window.catalogue(), [&window] { window.endJournal(); });
    const EndingSignals endings;
    QObject::connect(&endings, &EndingSignals::endRequested, &window,
                     &TForm1::requestUnattendedEnd);
    saveOnSessionEnd(window);
    window.leaveCardsToProcessEnd();
    window.show();
    QMetaObject::invokeMethod(&window, &TForm1::resumeFromJournal, Qt::QueuedConnection);
    QMetaObject::invokeMethod(&window, &TForm1::offerRecoveryFile, Qt::QueuedConnection);
    if (!catalogueFile.isEmpty())
        openWhenShown(window, catalogueFile);
    const int loopStatus = app.exec();
    const int status = std::max(loopStatus, window.exitStatus());
    if (window.cardsLeftToProcessEnd()) {
        // Freeing a million cards one by one would take longer than the save.
        lock.release();
        window.releaseFileLocks();
        std::fflush(nullptr);
        std::_Exit(status);
    }
    return status;
}
