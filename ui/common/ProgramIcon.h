#pragma once

#include <QIcon>
#include <QPixmap>
#include <QSize>

// The program's own icon, in every size drawn for it, as the window, the
// manual's window and the About box show it. The desktop's icon theme gets
// the same pictures from the installed package.
QIcon programIcon();

// The icon as large as fits a square inside `size`, centred on a clear
// picture of exactly that size, so that a label stretching its picture to
// `size` does not distort it.
QPixmap programIconFitting(QSize size, qreal devicePixelRatio);
