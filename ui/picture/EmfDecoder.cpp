#include "PictureDecoders.h"
#include "PictureErrors.h"

PictureLoad decodeEmf(const QByteArray&) {
    return pictureError(damagedMetafileError());
}
