#pragma once

#include <QImage>
#include <QSize>
#include <QString>

// The picture of that file, named as the card page names it, scaled to fit
// within box pixels with its proportions kept. A null image when the name is
// empty or the picture cannot be loaded, or takes longer than the give-up
// time: a list of many cards goes on without the one picture. The thumbnail
// comes from the desktop's shared cache when one there is still the
// picture's, and a thumbnail made now is kept there.
QImage inventoryThumbnail(const QString& imageFile, QSize box);
