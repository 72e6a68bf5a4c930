#include "PictureDecoders.h"
#include "PictureErrors.h"

PictureLoad decodeJpeg(const QByteArray&, QSize) {
    return pictureError(jpegError(0));
}
