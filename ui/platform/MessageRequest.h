#pragma once

#include <QFlags>
#include <QString>

#include <optional>

// The answers a message box gives: the button pressed, and mrCancel also when
// the box is closed from its title bar.
inline constexpr int mrOk = 1;
inline constexpr int mrCancel = 2;
inline constexpr int mrYes = 6;
inline constexpr int mrNo = 7;

enum class MsgType { information, confirmation, error, warning };

enum class MsgButton { yes = 0x1, no = 0x2, ok = 0x4, cancel = 0x8 };
Q_DECLARE_FLAGS(MsgButtons, MsgButton)
Q_DECLARE_OPERATORS_FOR_FLAGS(MsgButtons)

// Words of their own for the buttons of a box whose answers need more than
// yes and no; an empty caption keeps the usual one. The default button, when
// given, is the one Enter presses.
struct ButtonWords {
    QString yes;
    QString no;
    QString ok;
    QString cancel;
    std::optional<MsgButton> defaultButton;
};

// Everything a message box shows. A negative x or y centres the box on the
// screen in that direction.
struct MessageRequest {
    QString title;
    QString text;
    MsgType type;
    MsgButtons buttons;
    int x;
    int y;
    ButtonWords words;
};
