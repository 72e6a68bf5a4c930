#pragma once

#include <QSize>

class QImage;
class QLabel;
class QString;
class QWidget;

// The pixels a picture needs to fill the widget on its screen.
QSize pictureDisplaySize(const QWidget& area);

// Shows the decoded picture of that file as large as the label lets it be
// with its proportions kept, centred on the label's background: the bars
// beside a picture of other proportions are the panel's colour. The label
// keeps the picture and fits it again whenever it changes size; when it
// grows beyond the pixels decoded, the file is decoded again for the new
// size, and a picture that cannot be read then stays as it was.
void fillPictureArea(QLabel& area, const QImage& picture, const QString& path);
