#include "WindowMessages.h"

#include "MessageDlgPos.h"
#include "MessageRequest.h"

#include <QCoreApplication>

namespace {
const QString crlf = QStringLiteral("\r\n");
}

void showDamagedFileBox(const QString& path, const QString& aside) {
    const QString kept =
        aside.isEmpty()
            ? QCoreApplication::translate(
                  "TForm1", "次に保存すると、今のファイルの内容はバックアップ %1 に残ります。")
                  .arg(QStringLiteral("Vrdel010.bk1"))
            : QCoreApplication::translate("TForm1", "元のファイルは %1 として残してあります。")
                  .arg(aside);
    const QString text =
        QCoreApplication::translate("TForm1", "データファイル %1 は壊れています。").arg(path) +
        crlf + crlf + QCoreApplication::translate("TForm1", "読み込めたところまでを表示します。") +
        crlf + kept;
    messageDlgPos(text, MsgType::error, MsgButton::ok, -1, -1);
}

bool askCloseWithoutSaving(const QString& path, const QString& detail) {
    const QString text =
        QCoreApplication::translate("TForm1", "データファイル %1 に保存できませんでした（%2）。")
            .arg(path, detail) +
        crlf + crlf + QCoreApplication::translate("TForm1", "画面に戻りますか？") + crlf +
        QCoreApplication::translate("TForm1", "「いいえ」を選ぶと、保存しないまま終了します。");
    return confirmBox(text, MsgButton::yes | MsgButton::no | MsgButton::cancel, -1, -1) == mrNo;
}
