/*
 * Builds the Japanese texts of the close and overwrite questions and shows them through choiceBox
 * with relabelled buttons. The questions return the mr code of the button pressed, and
 * confirmCloseWithoutSaving turns that into a bool. Lines are joined with CRLF breaks. The two
 * notices tell where a catalogue was written, one of them either as a box or on the error output.
 */
#include "ui/datafiles/CloseMessages.h"

#include "storage/Backups.h"
#include "storage/ProgramPaths.h"
#include "ui/platform/MessageDlgPos.h"

#include <QCoreApplication>

namespace {
const QString crlf = QStringLiteral("\r\n");

// Uses the context TForm1, so these texts translate as the main window's own tr texts do.
QString tr(const char* text) {
    return QCoreApplication::translate("TForm1", text);
}
} // namespace

int askWhereToSaveAtClose(const QString& own, const QString& defaultFile, bool changed) {
    const bool isNew = own.isEmpty();
    // The file the default data file's present content is backed up to: the program's name with
    // the first backup extension.
    const QString backup = QString::fromStdString(programFileName(backupExtensions.front()));
    QString text = (isNew ? tr("表示中のデータは新規作成したもので、まだどのファイルにも保存"
                               "されていません。")
                          : tr("表示中のデータは %1 のデータです。").arg(own)) +
                   crlf + tr("既定のデータファイル %1 には保存されていません。").arg(defaultFile) +
                   crlf + crlf +
                   (isNew ? tr("「名前をつけて保存」：ファイルを選んで保存してから終了します。")
                          : tr("「元のファイルに保存」：%1 に保存して終了します。").arg(own)) +
                   crlf +
                   tr("「既定のデータと置き換える」：既定のデータファイルをこのデータで置き換えます"
                      "（今の内容はバックアップ %1 に残ります）。")
                       .arg(backup) +
                   crlf +
                   (changed ? tr("「保存せずに終了」：開いた後の変更を捨てて終了します（確認が"
                                 "あります）。")
                            : tr("「保存せずに終了」：どのファイルも変えずに終了します。")) +
                   crlf + tr("「キャンセル」：画面に戻ります。");
    // The first choice is the default, so Enter keeps the data, saving it where it came from or
    // under a chosen name.
    return choiceBox(text, MsgButton::yes | MsgButton::no | MsgButton::ok | MsgButton::cancel,
                     {.yes = isNew ? tr("名前をつけて保存(&A)...") : tr("元のファイルに保存(&S)"),
                      .no = tr("既定のデータと置き換える(&R)"),
                      .ok = tr("保存せずに終了(&D)"),
                      .cancel = {},
                      .defaultButton = MsgButton::yes});
}

bool confirmCloseWithoutSaving() {
    const QString text = tr("開いた後の変更は、どのファイルにも保存されていません。") + crlf +
                         tr("変更を捨てて終了しますか？");
    // No is the default: an Enter at this second question goes back rather than throwing changes
    // away.
    return choiceBox(text, MsgButton::yes | MsgButton::no,
                     {.yes = tr("変更を捨てて終了(&Y)"),
                      .no = tr("画面に戻る(&N)"),
                      .ok = {},
                      .cancel = {},
                      .defaultButton = MsgButton::no}) == mrYes;
}

int askFileChangedElsewhere(const QString& path, const QString& keptAs) {
    const QString text =
        tr("データファイル %1 は、読み込んだ後（または前回保存した後）に、ほかのプログラムや"
           "別のパソコンで変更されています。")
            .arg(path) +
        crlf + tr("このまま保存すると、その変更は失われます。") + crlf + crlf +
        tr("「両方残す」：表示中のデータを %1 として隣に保存し、元のファイルはそのまま残します。")
            .arg(keptAs) +
        crlf + tr("「上書きする」：ほかでの変更を捨てて、表示中のデータで置き換えます。") + crlf +
        tr("「キャンセル」：保存せずに画面に戻ります。");
    // Keeping both is the default, as it overwrites nothing.
    return choiceBox(text, MsgButton::yes | MsgButton::no | MsgButton::cancel,
                     {.yes = tr("両方残す(&K)"),
                      .no = tr("上書きする(&O)"),
                      .ok = {},
                      .cancel = {},
                      .defaultButton = MsgButton::yes});
}

void tellKeptBoth(const QString& path, const QString& keptAs, bool unattended) {
    const QString text = tr("データファイル %1 はほかで変更されていたため、表示中のデータを %2 "
                            "に保存しました。元のファイルはそのままです。")
                             .arg(path, keptAs);
    // Unattended, the notice goes to the error output as UTF-8 instead of a box.
    if (unattended)
        qCritical("%s", qUtf8Printable(text));
    else
        messageDlgPos(text, MsgType::information, MsgButton::ok, -1, -1);
}

void tellNewCatalogueSavedAs(const QString& path) {
    // Written through qCritical as UTF-8, with no box.
    qCritical("%s", qUtf8Printable(tr("新規作成したデータを %1 に保存して終了します。").arg(path)));
}
