#include "ui/picture/EmbeddedExif.h"
#include "ui/picture/ExifOrientation.h"
#include "ui/picture/PictureDecoders.h"
#include "ui/picture/PictureErrors.h"

#include <QBuffer>
#include <QImageReader>

namespace {

// PNG and WebP through Qt's own readers. The size in the file's header is
// checked against the memory limit before a pixel is decoded; the picture is
// turned upright as the file's EXIF data says.
PictureLoad decodeWithQtReader(const QByteArray& bytes, const char* format, const QString& damaged,
                               const QByteArray& exifData) {
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, format);
    reader.setAutoTransform(false);
    reader.setAllocationLimit(int(pictureMemoryLimit >> 20));
    const QSize declared = reader.size();
    if (!declared.isValid() || !fitsPictureMemoryLimit(declared.width(), declared.height()))
        return pictureError(damaged);
    QImage image;
    if (!reader.read(&image) || image.isNull())
        return pictureError(damaged);
    QImage upright = uprightImage(std::move(image), exifOrientation(exifData));
    if (upright.isNull())
        return pictureError(damaged);
    return {upright, {}};
}

} // namespace

PictureLoad decodePng(const QByteArray& bytes) {
    return decodeWithQtReader(bytes, "png", damagedPictureError(QStringLiteral("PNG")),
                              pngExifData(bytes));
}

PictureLoad decodeWebp(const QByteArray& bytes) {
    if (!QImageReader::supportedImageFormats().contains("webp"))
        return pictureError(missingReaderError(QStringLiteral("WebP")));
    return decodeWithQtReader(bytes, "webp", damagedPictureError(QStringLiteral("WebP")),
                              webpExifData(bytes));
}
