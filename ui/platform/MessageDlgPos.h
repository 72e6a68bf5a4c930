#pragma once

#include "ui/platform/MessageRequest.h"

// The title every box of a type carries.
QString messageTitle(MsgType type);

// Shows a modal box of the type's title and icon with its outer top-left
// corner at screen position x, y (a negative one centres it in that
// direction) and answers with the mr* value of the button pressed.
int messageDlgPos(const QString& text, MsgType type, MsgButtons buttons, int x, int y);

// A confirmation box for the window's own questions.
int confirmBox(const QString& text, MsgButtons buttons, int x, int y);

// A question, centred, whose buttons say in words of their own what each
// answer does.
int choiceBox(const QString& text, MsgButtons buttons, const ButtonWords& words);
