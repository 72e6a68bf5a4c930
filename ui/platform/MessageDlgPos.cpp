/*
 * Gives each message type its title and wraps showMessageBox for positioned boxes, confirmation
 * boxes and boxes whose buttons carry words of their own.
 */
#include "ui/platform/MessageDlgPos.h"

#include "ui/platform/MessageBoxSeam.h"

QString messageTitle(MsgType type) {
    switch (type) {
    case MsgType::information:
        return QStringLiteral("情報");
    case MsgType::confirmation:
        return QStringLiteral("確認");
    case MsgType::error:
        return QStringLiteral("エラー");
    case MsgType::warning:
        return QStringLiteral("警告");
    }
    // Only a value outside the four types gets here, and its box has an empty title.
    return {};
}

int messageDlgPos(const QString& text, MsgType type, MsgButtons buttons, int x, int y) {
    // Empty words keep the usual captions and leave the default button to the OK-else-Yes rule.
    return showMessageBox({messageTitle(type), text, type, buttons, x, y, {}});
}

int confirmBox(const QString& text, MsgButtons buttons, int x, int y) {
    return messageDlgPos(text, MsgType::confirmation, buttons, x, y);
}

int choiceBox(const QString& text, MsgButtons buttons, const ButtonWords& words) {
    const MsgType type = MsgType::confirmation;
    // Choice boxes are always centred, and they are the only boxes here that pass words of their
    // own.
    return showMessageBox({messageTitle(type), text, type, buttons, -1, -1, words});
}
