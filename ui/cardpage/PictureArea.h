#pragma once

#include <QSize>

class QImage;
class QLabel;
class QWidget;

// The pixels a picture needs to fill the widget on its screen.
QSize pictureDisplaySize(const QWidget& area);

// Shows the decoded picture stretched over the whole label, whatever its
// proportions.
void fillPictureArea(QLabel& area, const QImage& picture);
