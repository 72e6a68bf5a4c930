/*
 * Builds the texts of the main window's file and start-up boxes, then shows them through
 * messageDlgPos, confirmBox or showErrorBox, or writes them to the error output when no one may be
 * there to answer. Each text is joined from translated pieces separated by CR LF, and QString::arg
 * fills in paths, reasons and sizes. The ask functions return either a bool for one chosen button
 * or the raw confirmBox result. The helpers in the anonymous namespace are the only code the texts
 * share.
 */
#include "ui/mainwindow/WindowMessages.h"

#include "storage/Backups.h"
#include "storage/ProgramPaths.h"
#include "ui/platform/ErrorBox.h"
#include "ui/platform/MessageDlgPos.h"
#include "ui/platform/MessageRequest.h"

#include <QCoreApplication>
#include <QLocale>
#include <QStringList>

#include <algorithm>

namespace {
// Every box and log text breaks its lines with CR LF. Two in a row leave a blank line between the
// problem and the question that follows it.
const QString crlf = QStringLiteral("\r\n");

void tellErrorOutput(const QString& text) {
    // The text is passed as the argument to "%s", so a percent sign in a path or reason is printed
    // as it is rather than read as a format directive. qUtf8Printable hands over the text as UTF-8
    // bytes.
    qCritical("%s", qUtf8Printable(text));
}

// Where the next save keeps the content it replaces.
QString newestBackupName() {
    // Built from the first entry of backupExtensions through programFileName, then converted from
    // std::string for the texts below.
    return QString::fromStdString(programFileName(backupExtensions.front()));
}

// "別のヴァルデル（プロセス 123）", or without the number when it is unknown.
QString otherCopy(qint64 process) {
    // A process number of 0 means the lock named none, so the parenthesised number is left out
    // rather than shown as 0.
    if (process == 0)
        return QCoreApplication::translate("TForm1", "別のヴァルデル");
    return QCoreApplication::translate("TForm1", "別のヴァルデル（プロセス %1）").arg(process);
}
} // namespace

// What becomes of the damaged file's own content.
QString damagedFileKept(const QString& aside, bool ownFile) {
    // A copy aside takes precedence: when aside is not empty, ownFile is never consulted.
    if (!aside.isEmpty())
        return QCoreApplication::translate("TForm1", "元のファイルは %1 として残してあります。")
            .arg(aside);
    const QString saved =
        QCoreApplication::translate(
            "TForm1", "次に保存すると、今のファイルの内容はバックアップ %1 に残ります。")
            .arg(newestBackupName());
    // For the default data file the backup sentence is enough. With ownFile false, the text first
    // says the file itself was left unchanged and then gives the same backup sentence.
    if (ownFile)
        return saved;
    return QCoreApplication::translate("TForm1", "ファイルそのものは変更していません。") + saved;
}

void showDamagedFileBox(const QString& path, const QString& aside, bool ownFile) {
    // The box reads in order: the file is damaged, what could be read is shown, then what became
    // of the original content.
    const QString kept = damagedFileKept(aside, ownFile);
    const QString text =
        QCoreApplication::translate("TForm1", "データファイル %1 は壊れています。").arg(path) +
        crlf + crlf + QCoreApplication::translate("TForm1", "読み込めたところまでを表示します。") +
        crlf + kept;
    messageDlgPos(text, MsgType::error, MsgButton::ok, -1, -1);
}

bool askCopyDespiteSpace(const QString& path, qint64 size, qint64 available) {
    // Sizes are formatted in a Japanese locale whatever the system locale is, so their units match
    // the surrounding text.
    const QLocale locale(QLocale::Japanese);
    // The space left is available minus size, floored at 0. With size 300 MB and 200 MB available,
    // the text shows zero rather than a negative amount.
    const QString text =
        QCoreApplication::translate("TForm1", "データファイル %1 は壊れています。").arg(path) +
        crlf + crlf +
        QCoreApplication::translate("TForm1", "元のファイル（%1）を別の名前で残すと、フォルダー %2 "
                                              "の空きが %3 しか残りません。")
            .arg(locale.formattedDataSize(size), QString::fromStdString(programFolder()),
                 locale.formattedDataSize(std::max<qint64>(available - size, 0))) +
        crlf + QCoreApplication::translate("TForm1", "それでも残しますか？") + crlf +
        QCoreApplication::translate(
            "TForm1", "「いいえ」を選ぶと残しません。次に保存すると、元の内容はバックアップ %1 "
                      "に残ります。")
            .arg(newestBackupName());
    // Any result other than mrYes counts as declining the copy.
    return confirmBox(text, MsgButton::yes | MsgButton::no, -1, -1) == mrYes;
}

bool askCloseWithoutSaving(const QString& path, const QString& detail) {
    // path fills %1 and detail fills %2, which appears in parentheses after the path.
    const QString text =
        QCoreApplication::translate("TForm1", "データファイル %1 に保存できませんでした（%2）。")
            .arg(path, detail) +
        crlf + crlf + QCoreApplication::translate("TForm1", "画面に戻りますか？") + crlf +
        QCoreApplication::translate("TForm1", "「いいえ」を選ぶと、保存しないまま終了します。");
    return confirmBox(text, MsgButton::yes | MsgButton::no | MsgButton::cancel, -1, -1) == mrNo;
}

int askReplaceDataFile(const QString& path, const QString& why) {
    const QString text =
        QCoreApplication::translate("TForm1", "データファイル %1 は、%2。").arg(path, why) + crlf +
        crlf + QCoreApplication::translate("TForm1", "このファイルを置き換えずに終了しますか？") +
        crlf +
        QCoreApplication::translate(
            "TForm1",
            "「いいえ」を選ぶと、今の内容で置き換えます（元の内容はバックアップ %1 に残ります）。")
            .arg(newestBackupName()) +
        crlf + QCoreApplication::translate("TForm1", "「キャンセル」を選ぶと、画面に戻ります。");
    // The raw confirmBox result is returned so the caller can tell the three buttons apart, which
    // a bool could not do.
    return confirmBox(text, MsgButton::yes | MsgButton::no | MsgButton::cancel, -1, -1);
}

int tellDataFileKept(const QString& path, const QString& why) {
    tellErrorOutput(
        QCoreApplication::translate("TForm1", "データファイル %1 は、%2。置き換えずに終了します。")
            .arg(path, why));
    return mrYes;
}

void tellRecoveryFile(const QString& path, const QString& failure) {
    // An empty failure means the recovery file was written. Otherwise failure is the reason,
    // placed in parentheses after the path. Neither case shows a box.
    if (failure.isEmpty())
        tellErrorOutput(
            QCoreApplication::translate("TForm1", "今回の変更は %1 に保存しました。").arg(path));
    else
        tellErrorOutput(
            QCoreApplication::translate("TForm1", "今回の変更を %1 に保存できませんでした（%2）。")
                .arg(path, failure));
}

bool askOpenRecoveryFile(const QString& path, const QString& writtenAt, const QString& aside) {
    const QString text =
        QCoreApplication::translate("TForm1",
                                    "前回のヴァルデルはデータファイルに保存できないまま終了し、"
                                    "その時のデータを %1 に残しました（%2）。")
            .arg(path, writtenAt) +
        crlf + crlf + QCoreApplication::translate("TForm1", "このデータを開きますか？") + crlf +
        QCoreApplication::translate(
            "TForm1", "「はい」を選ぶと今のデータの代わりに表示し、終了するときにデータファイルへ"
                      "保存します。") +
        crlf +
        QCoreApplication::translate("TForm1",
                                    "どちらを選んでも、このファイルは %1 として残ります。")
            .arg(aside);
    // Only mrYes shows the recovery data. The last sentence tells the user that the file is kept
    // under aside whichever button they choose.
    return confirmBox(text, MsgButton::yes | MsgButton::no, -1, -1) == mrYes;
}

bool tellCloseWithoutSaving(const QString& path, const QString& detail) {
    tellErrorOutput(QCoreApplication::translate(
                        "TForm1", "データファイル %1 に保存できないまま終了します（%2）。")
                        .arg(path, detail));
    return true;
}

void tellPreviousContentKept(const std::vector<std::string>& kept, bool unattended) {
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
        // Unattended, everything goes on one error-output line with the names separated by commas.
        // For example, kept {"a", "b"} ends the line with "a, b".
        tellErrorOutput(saved + u' ' + names.join(QStringLiteral(", ")));
        return;
    }
    // In the box each kept name gets a line of its own. Then come advice about disk space and
    // write permission on the program folder, and how to open the kept files.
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
    // With the two-argument arg, copy fills %1 and savedAt fills %2 whatever their order in the
    // text. So the sentence gives the time it was saved before the copy's name.
    const QString text =
        QCoreApplication::translate("TForm1", "データファイル %1 がありません。").arg(path) + crlf +
        crlf +
        QCoreApplication::translate("TForm1", "%2 に保存された %1 から復元しますか？")
            .arg(copy, savedAt) +
        crlf + QCoreApplication::translate("TForm1", "「いいえ」を選ぶと、空のデータで始めます。");
    // Any result other than mrYes means starting with empty data, as the text's last line tells
    // the user.
    return confirmBox(text, MsgButton::yes | MsgButton::no, -1, -1) == mrYes;
}

void showCannotOpenDataFile(const QString& path, const QString& why) {
    showErrorBox(QCoreApplication::translate("TForm1", "データファイル %1 を開けません（%2）")
                     .arg(path, why));
}

void showAnotherCopyRunning(const QString& folder, qint64 otherProcess) {
    // otherCopy supplies the %2 phrase, with or without the process number.
    const QString text =
        QCoreApplication::translate("TForm1", "フォルダー %1 では、%2が動いています。")
            .arg(folder, otherCopy(otherProcess)) +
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

void tellProgramFolderOpenToOthers(const QString& folder, const QString& why) {
    // why fills the second sentence. The last one suggests chmod 700, which leaves the owner alone
    // with read, write and search access to the folder.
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

void showProgramLockNotTaken(const QString& lockFile, const QString& why) {
    const QString text =
        QCoreApplication::translate("TForm1", "ロックファイル %1 を作れません（%2）。")
            .arg(lockFile, why) +
        crlf + crlf +
        QCoreApplication::translate(
            "TForm1", "別のヴァルデルが同じデータファイルを開いても気づけないため、終了するときは"
                      "データファイルを置き換える前に確認します。") +
        crlf +
        QCoreApplication::translate(
            "TForm1", "変更を残すには、「名前をつけて保存」で書き込める場所へ保存してください。");
    messageDlgPos(text, MsgType::warning, MsgButton::ok, -1, -1);
}

void showFileOpenElsewhere(const QString& path, qint64 otherProcess, const QString& lockFile) {
    // The text names both the other process and the lock file, so the user can find which running
    // copy holds the file.
    const QString text =
        QCoreApplication::translate("TForm1", "ファイル %1 は、%2が開いています。")
            .arg(path, otherCopy(otherProcess)) +
        crlf + crlf +
        QCoreApplication::translate(
            "TForm1", "同じファイルを二つで開くと一方の変更が失われるため、開きません。") +
        crlf +
        QCoreApplication::translate("TForm1", "そのヴァルデルを終了してから、もう一度開いてください"
                                              "（ロックファイル %1）。")
            .arg(lockFile);
    messageDlgPos(text, MsgType::error, MsgButton::ok, -1, -1);
}

void showCannotMakeProgramFolder(const QString& folder, const QString& why) {
    showErrorBox(
        QCoreApplication::translate(
            "TForm1", "ヴァルデルのファイルを置くフォルダー %1 を作れないため、終了します（%2）")
            .arg(folder, why));
}

bool askReplayJournal(int changes) {
    // changes fills %1 as a plain number.
    const QString text =
        QCoreApplication::translate("TForm1", "前回は正しく終了しませんでした。最後の保存のあとの"
                                              "変更 %1 件を復元しますか？")
            .arg(changes);
    // Only mrYes replays the changes; any other result leaves them unapplied.
    return confirmBox(text, MsgButton::yes | MsgButton::no, -1, -1) == mrYes;
}

void tellJournalNotRead(const QString& path, const QString& why, const QString& aside) {
    // An empty aside means the journal could not be moved, so the text names its current path and
    // the reason. Otherwise only the name it now lies under is given.
    const QString kept =
        aside.isEmpty()
            ? QCoreApplication::translate("TForm1", "記録は %1 のまま残っています（%2）。")
                  .arg(path, why)
            : QCoreApplication::translate("TForm1", "記録は %1 として残しました。").arg(aside);
    showErrorBox(QCoreApplication::translate(
                     "TForm1", "前回の変更の記録は、このデータファイルの続きとして読めないため、"
                               "復元しませんでした。") +
                 crlf + kept);
}

void tellJournalNotWritten(const QString& path, const QString& why) {
    showErrorBox(QCoreApplication::translate("TForm1", "変更の記録 %1 に書き込めません（%2）。")
                     .arg(path, why) +
                 crlf +
                 QCoreApplication::translate("TForm1",
                                             "保存するまでの変更は、異常終了すると失われます。"
                                             "こまめに上書き保存してください。"));
}
