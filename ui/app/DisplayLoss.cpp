#include "ui/app/DisplayLoss.h"

#include "storage/ProgramPaths.h"
#include "ui/datafiles/RecoveryFile.h"

#include <QCoreApplication>
#include <QThread>

#include <cstdio>
#include <utility>

namespace {

const Catalogue* watched = nullptr;
std::function<void()> whenWritten;
QtMessageHandler previousHandler = nullptr;

// Qt's own words before it ends the program: "The X11 connection broke
// (error 1). Did the X11 server die?", and the same of Wayland.
bool displayConnectionBroke(QtMsgType type, const QString& message) {
    return type == QtWarningMsg &&
           (message.startsWith(QLatin1String("The X11 connection broke")) ||
            message.startsWith(QLatin1String("The Wayland connection broke")));
}

void tellStandardError(const QString& text) {
    std::fprintf(stderr, "%s\n", qUtf8Printable(text));
}

// The warning comes from the event loop of the GUI thread, between two
// events: no command is halfway through the catalogue then.
void writeBeforeTheEnd() {
    const Catalogue* catalogue = std::exchange(watched, nullptr);
    if (catalogue == nullptr || QThread::currentThread() != qApp->thread())
        return;
    const QString path = QString::fromStdString(recoveryFilePath());
    const QString failure = writeRecoveryFile(*catalogue);
    if (failure.isEmpty() && whenWritten)
        whenWritten();
    if (failure.isEmpty())
        tellStandardError(QCoreApplication::translate(
                              "TForm1", "画面との接続が切れたため、データを %1 に保存しました。")
                              .arg(path));
    else
        tellStandardError(
            QCoreApplication::translate(
                "TForm1", "画面との接続が切れ、データを %1 に保存できませんでした（%2）。")
                .arg(path, failure));
}

void watchMessages(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (previousHandler != nullptr)
        previousHandler(type, context, message);
    if (displayConnectionBroke(type, message))
        writeBeforeTheEnd();
}

} // namespace

DisplayLossRecovery::DisplayLossRecovery(const Catalogue& catalogue,
                                         std::function<void()> written) {
    watched = &catalogue;
    whenWritten = std::move(written);
    previousHandler = qInstallMessageHandler(watchMessages);
}

DisplayLossRecovery::~DisplayLossRecovery() {
    qInstallMessageHandler(previousHandler);
    watched = nullptr;
    whenWritten = {};
}
