/*
 * Shows the program's fixed Japanese messages through messageDlgPos, each at a fixed offset from
 * the outer top-left corner of the main window registered with setMessageOwner. The window is held
 * in a QPointer, so if it is destroyed the pointer reads null and the offsets count from the
 * screen's origin instead. The confirmation messages return the dialog's answer; the notices
 * discard it.
 */
#include "ui/platform/MsgTool.h"

#include "generated/Version.h"
#include "ui/platform/MessageDlgPos.h"

#include <QPointer>
#include <QWidget>

namespace {

QPointer<QWidget>& owner() {
    // Being a function-local static, it is made on the first call, so setMessageOwner and any
    // message can run in either order without an uninitialised pointer.
    static QPointer<QWidget> mainWindow;
    return mainWindow;
}

int showAtOffset(const QString& text, MsgType type, MsgButtons buttons, int dx, int dy) {
    // frameGeometry includes the window's title bar and frame, so the offset is measured from the
    // outer corner; with no owner, QPoint() places the corner at (0, 0).
    const QPoint corner = owner() ? owner()->frameGeometry().topLeft() : QPoint();
    return messageDlgPos(text, type, buttons, corner.x() + dx, corner.y() + dy);
}

// The version divided by 100 in shortest general form: 20 is "0.2", 100 "1".
QString versionNumber(int version) {
    // 'g' with 15 significant digits drops trailing zeros: 250 gives "2.5", 105 gives "1.05".
    return QString::number(version / 100.0, 'g', 15);
}

} // namespace

void setMessageOwner(QWidget* mainWindow) {
    owner() = mainWindow;
}

void msgVersionError(int version) {
    const QString made = QStringLiteral("Ver.") + versionNumber(version);
    // VARDEL_VERSION is joined to the neighbouring literals at compile time, so it must expand to
    // a plain string literal.
    const QString text =
        made + QStringLiteral(" で作成したファイルを読み込もうとしています ！！") +
        QStringLiteral("\r\n\r\n") + made +
        QStringLiteral(" で作成したファイルは Ver." VARDEL_VERSION " では読み込めません");
    showAtOffset(text, MsgType::error, MsgButton::ok, 150, 150);
}

void msgFirstCard() {
    showAtOffset(QStringLiteral("これが先頭のカードです"), MsgType::information, MsgButton::ok, 150,
                 120);
}

void msgLastCard() {
    showAtOffset(QStringLiteral("これが最後のカードです"), MsgType::information, MsgButton::ok, 320,
                 120);
}

void msgNoData() {
    showAtOffset(QStringLiteral("対応するデータが存在しません\r\n"), MsgType::information,
                 MsgButton::ok, 120, 150);
}

int msgDeleteCard() {
    return showAtOffset(QStringLiteral("このカードを削除しますか？　削除後の復旧はできません"),
                        MsgType::confirmation, MsgButton::ok | MsgButton::cancel, 250, 100);
}

int msgDeleteCardAgain() {
    return showAtOffset(QStringLiteral("しつこいですが、本当に削除しますか？"),
                        MsgType::confirmation, MsgButton::ok | MsgButton::cancel, 200, 200);
}

int msgReassign(const QString& word) {
    return showAtOffset(word + QStringLiteral(" の付け替えを行いますか？"), MsgType::confirmation,
                        MsgButton::ok | MsgButton::cancel, 200, 200);
}

int msgYesNoCancel(const QString& text) {
    return showAtOffset(text, MsgType::confirmation,
                        MsgButton::yes | MsgButton::no | MsgButton::cancel, 200, 200);
}
