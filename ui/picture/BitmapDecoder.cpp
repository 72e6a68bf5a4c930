#include "PictureDecoders.h"
#include "PictureErrors.h"

PictureLoad decodeBitmap(const QByteArray&) {
    return pictureError(damagedBitmapError());
}

PictureLoad decodeIcon(const QByteArray&) {
    return pictureError(damagedIconError());
}
