/*
 * Builds the window's messages about the data file, its backups and the program folder from
 * translatable pieces in the "TForm1" context, joined by CRLF. Each message is shown in a box from
 * messageDlgPos, confirmBox or showErrorBox. The unattended variants write a one-line form to the
 * error output instead. Those variants return fixed answers that match their boxes:
 * tellDataFileKept answers as Yes does in askReplaceDataFile, and tellCloseWithoutSaving as No
 * does in askCloseWithoutSaving.
 */
#include "WindowMessages.h"

#include "Backups.h"
#include "ErrorBox.h"
#include "MessageDlgPos.h"
#include "MessageRequest.h"
#include "ProgramPaths.h"

#include <QCoreApplication>
#include <QStringList>

namespace {
// Box texts put two of these after the headline to leave a blank line under it.
const QString crlf = QStringLiteral("\r\n");

void tellErrorOutput(const QString& text) {
    // The "%s" format keeps any percent sign in the text from being read as a format directive;
    // the text goes to Qt's message handler.
    qCritical("%s", qUtf8Printable(text));
}

// Where the next save keeps the content it replaces.
QString newestBackupName() {
    // The name comes from the first entry of backupExtensions, which must not be empty.
    return QString::fromStdString(programFileName(backupExtensions.front()));
}
} // namespace

void showDamagedFileBox(const QString& path, const QString& aside) {
    // An empty aside picks the sentence saying the next save keeps the current content in the
    // newest backup. Otherwise the sentence names the set-aside copy.
    const QString kept =
        aside.isEmpty()
            ? QCoreApplication::translate(
                  "TForm1", "次に保存すると、今のファイルの内容はバックアップ %1 に残ります。")
                  .arg(newestBackupName())
            : QCoreApplication::translate("TForm1", "元のファイルは %1 として残してあります。")
                  .arg(aside);
    // The layout is the headline, a blank line, "showing what could be read", and then the line
    // about the kept copy.
    const QString text =
        QCoreApplication::translate("TForm1", "データファイル %1 は壊れています。").arg(path) +
        crlf + crlf + QCoreApplication::translate("TForm1", "読み込めたところまでを表示します。") +
        crlf + kept;
    messageDlgPos(text, MsgType::error, MsgButton::ok, -1, -1);
}

bool askCloseWithoutSaving(const QString& path, const QString& detail) {
    // The two-argument arg fills %1 and %2 in one pass, so a percent sign inside the path is not
    // substituted again by the detail.
    const QString text =
        QCoreApplication::translate("TForm1", "データファイル %1 に保存できませんでした（%2）。")
            .arg(path, detail) +
        crlf + crlf + QCoreApplication::translate("TForm1", "画面に戻りますか？") + crlf +
        QCoreApplication::translate("TForm1", "「いいえ」を選ぶと、保存しないまま終了します。");
    return confirmBox(text, MsgButton::yes | MsgButton::no | MsgButton::cancel, -1, -1) == mrNo;
}

int askReplaceDataFile(const QString& path, const QString& why) {
    // The texts give the buttons their meaning: Yes ends without replacing the file, No replaces
    // it, with the old content going to the newest backup, and Cancel returns to the window.
    const QString text =
        QCoreApplication::translate("TForm1", "データファイル %1 は、%2。").arg(path, why) + crlf +
        crlf + QCoreApplication::translate("TForm1", "このファイルを置き換えずに終了しますか？") +
        crlf +
        QCoreApplication::translate(
            "TForm1",
            "「いいえ」を選ぶと、今の内容で置き換えます（元の内容はバックアップ %1 に残ります）。")
            .arg(newestBackupName()) +
        crlf + QCoreApplication::translate("TForm1", "「キャンセル」を選ぶと、画面に戻ります。");
    // The raw button code is returned, so the caller tells the three answers apart.
    return confirmBox(text, MsgButton::yes | MsgButton::no | MsgButton::cancel, -1, -1);
}

// This writes the same finding as askReplaceDataFile to the error output and answers mrYes, ending
// without replacing the file.
int tellDataFileKept(const QString& path, const QString& why) {
    tellErrorOutput(
        QCoreApplication::translate("TForm1", "データファイル %1 は、%2。置き換えずに終了します。")
            .arg(path, why));
    return mrYes;
}

// This reports the failed save on the error output and answers true, closing without saving.
bool tellCloseWithoutSaving(const QString& path, const QString& detail) {
    tellErrorOutput(QCoreApplication::translate(
                        "TForm1", "データファイル %1 に保存できないまま終了します（%2）。")
                        .arg(path, detail));
    return true;
}

void tellPreviousContentKept(const std::vector<std::string>& kept, bool unattended) {
    // When no file had to keep the previous content, nothing is told.
    if (kept.empty())
        return;
    QStringList names;
    for (const std::string& name : kept)
        names << QString::fromStdString(name);
    const QString saved =
        QCoreApplication::translate("TForm1", "保存しました。ただし、保存前の内容をバックアップ %1 "
                                              "にできなかったため、次のファイルに残してあります：")
            .arg(newestBackupName());
    if (unattended) {
        // Unattended, the message is one line, with the names separated by commas.
        tellErrorOutput(saved + u' ' + names.join(QStringLiteral(", ")));
        return;
    }
    // In the box, each name stands on its own line, followed by advice to check the free disk
    // space and write permission on the program folder.
    const QString text =
        saved + crlf + names.join(crlf) + crlf + crlf +
        QCoreApplication::translate(
            "TForm1",
            "ディスクの空きと、フォルダー %1 への書き込みが許可されているかを確かめてください。"
            "残したファイルは「ファイル」の「開く」で開けます。")
            .arg(QString::fromStdString(programFolder()));
    messageDlgPos(text, MsgType::warning, MsgButton::ok, -1, -1);
}

bool askRestoreDataFile(const QString& path, const QString& copy, const QString& savedAt) {
    // arg(copy, savedAt) fills %1 with the copy and %2 with the save time, even though %2 comes
    // first in the text.
    const QString text =
        QCoreApplication::translate("TForm1", "データファイル %1 がありません。").arg(path) + crlf +
        crlf +
        QCoreApplication::translate("TForm1", "%2 に保存された %1 から復元しますか？")
            .arg(copy, savedAt) +
        crlf + QCoreApplication::translate("TForm1", "「いいえ」を選ぶと、空のデータで始めます。");
    // Only Yes restores; No starts with empty data.
    return confirmBox(text, MsgButton::yes | MsgButton::no, -1, -1) == mrYes;
}

void showCannotOpenDataFile(const QString& path, const QString& why) {
    showErrorBox(QCoreApplication::translate("TForm1", "データファイル %1 を開けません（%2）")
                     .arg(path, why));
}

// The process number is a qint64, which the multi-string arg overload cannot take, so the
// arguments are filled by two chained calls.
void showAnotherCopyRunning(const QString& folder, qint64 otherProcess) {
    const QString text =
        QCoreApplication::translate(
            "TForm1", "フォルダー %1 では、別のヴァルデル（プロセス %2）が動いています。")
            .arg(folder)
            .arg(otherProcess) +
        crlf + crlf +
        QCoreApplication::translate(
            "TForm1", "同じデータファイルを二つで開くと一方の変更が失われるため、終了します。");
    messageDlgPos(text, MsgType::error, MsgButton::ok, -1, -1);
}

void tellProgramFolderNarrowed(const QString& folder) {
    const QString text =
        QCoreApplication::translate(
            "TForm1",
            "ヴァルデルのファイルを置くフォルダー %1 は、ほかのユーザーも読める設定でした。")
            .arg(folder) +
        crlf +
        QCoreApplication::translate(
            "TForm1", "衣類の目録を守るため、あなただけが読み書きできるように変更しました。");
    messageDlgPos(text, MsgType::information, MsgButton::ok, -1, -1);
}

// Here the folder stayed readable by others; the box gives the reason and suggests chmod 700.
void tellProgramFolderOpenToOthers(const QString& folder, const QString& why) {
    const QString text =
        QCoreApplication::translate(
            "TForm1",
            "ヴァルデルのファイルを置くフォルダー %1 は、ほかのユーザーも読める設定です。")
            .arg(folder) +
        crlf +
        QCoreApplication::translate("TForm1",
                                    "あなただけが読み書きできるように変更できませんでした（%1）。")
            .arg(why) +
        crlf +
        QCoreApplication::translate(
            "TForm1", "フォルダーの所有者と許可を確かめてください（chmod 700 で変更できます）。");
    messageDlgPos(text, MsgType::warning, MsgButton::ok, -1, -1);
}

// An error box that tells the program will end because its folder could not be made.
void showCannotMakeProgramFolder(const QString& folder, const QString& why) {
    showErrorBox(
        QCoreApplication::translate(
            "TForm1", "ヴァルデルのファイルを置くフォルダー %1 を作れないため、終了します（%2）")
            .arg(folder, why));
}
