#pragma once

#include <QSize>
#include <QString>

class QLabel;
class QWidget;

// The pixels a picture needs to fill the widget on its screen.
QSize pictureDisplaySize(const QWidget& area);

// Shows the picture file stretched over the whole label, whatever its
// proportions, decoded at decodeSize (empty: the whole picture); hides the
// label when there is no such file (a folder is none). A picture that cannot
// be loaded leaves the label as it was and gives the loader's message.
QString showPictureFile(QLabel& area, const QString& path, QSize decodeSize);
