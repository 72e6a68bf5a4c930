#pragma once

#include <QRect>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <vector>

// What the X server and the window manager hold, apart from what Qt believes,
// as the X tools xprop and xwininfo report it.

QString toolOutput(const QString& program, const QStringList& arguments);
QString propertyOf(WId window, const QString& property);
bool windowManagerRunning();
// The numbers after "=" in xprop's line for a property, none when it is unset.
std::vector<unsigned> numbersOf(const QString& xpropLine);
// The outer frame as the X server has it, in the server's pixels: the
// window's own rectangle widened by the frame the window manager announces
// around it.
QRect outerFrameOnServer(WId window);
// The rectangle of the window that holds the window and stands on the root
// window: the window manager's frame around it, or the window itself when
// nothing framed it.
QRect topLevelOnServer(WId window);
