#include "PictureDecoders.h"
#include "PictureErrors.h"

PictureLoad decodeWmf(const QByteArray&) {
    return pictureError(damagedMetafileError());
}
