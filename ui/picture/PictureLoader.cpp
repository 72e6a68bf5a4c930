/*
 * Picks a decoder by file extension, reads the whole file into memory and hands it to that decoder
 * with the display size. formatFor is the one table of extensions, shared by loadPicture and
 * readsPictureExtension.
 */
#include "ui/picture/PictureLoader.h"

#include "ui/picture/PictureDecoders.h"
#include "ui/picture/PictureErrors.h"

#include <QFile>
#include <QFileInfo>

#include <functional>
#include <optional>

namespace {

// A decoder together with the message that loadPicture shows for a file over pictureFileLimit.
struct PictureFormat {
    std::function<PictureLoad(const QByteArray&, QSize)> decode;
    QString damaged; // for a file too large to hold a picture within the limit
};

std::optional<PictureFormat> formatFor(const QString& extension) {
    const QString lower = extension.toLower();
    // Adapts a decoder that ignores the display size to the common signature.
    const auto wholePicture = [](PictureLoad (*decode)(const QByteArray&)) {
        return [decode](const QByteArray& bytes, QSize) { return decode(bytes); };
    };
    // Extensions are compared in lower case, so "JPG" and "Jpeg" match too.
    if (lower == QLatin1String("jpg") || lower == QLatin1String("jpeg"))
        return PictureFormat{decodeJpeg, jpegTooLargeError()};
    if (lower == QLatin1String("bmp"))
        return PictureFormat{wholePicture(decodeBitmap), damagedBitmapError()};
    if (lower == QLatin1String("ico"))
        return PictureFormat{wholePicture(decodeIcon), damagedIconError()};
    if (lower == QLatin1String("emf"))
        return PictureFormat{decodeEmf, damagedMetafileError()};
    if (lower == QLatin1String("wmf"))
        return PictureFormat{decodeWmf, damagedMetafileError()};
    if (lower == QLatin1String("png"))
        return PictureFormat{wholePicture(decodePng), damagedPictureError(QStringLiteral("PNG"))};
    if (lower == QLatin1String("webp"))
        return PictureFormat{wholePicture(decodeWebp), damagedPictureError(QStringLiteral("WebP"))};
    if (lower == QLatin1String("heic") || lower == QLatin1String("heif") ||
        lower == QLatin1String("avif"))
        return PictureFormat{wholePicture(decodeHeif), damagedPictureError(QStringLiteral("HEIF"))};
    // For any extension not listed, loadPicture reports it unsupported and readsPictureExtension
    // answers false.
    return std::nullopt;
}

} // namespace

PictureLoad loadPicture(const QString& path, QSize displaySize) {
    // This is the text after the last dot: "a.tar.jpg" gives "jpg", and a name with no dot gives
    // an empty extension, which matches no format.
    const QString extension = QFileInfo(path).suffix();
    const auto format = formatFor(extension);
    if (!format)
        return pictureError(unsupportedExtensionError(extension));
    // Only a plain file: a pipe or a device named like a picture would keep
    // the program waiting, or reading without end.
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        return pictureError(cannotOpenError(path));
    // The size is tested before readAll, so an oversized file is never loaded into memory.
    if (file.size() > pictureFileLimit)
        return pictureError(format->damaged);
    const QByteArray bytes = file.readAll();
    // A read that fails partway would leave bytes cut short, so it is reported as a file that
    // cannot be opened.
    if (file.error() != QFileDevice::NoError)
        return pictureError(cannotOpenError(path));
    return format->decode(bytes, displaySize);
}

bool readsPictureExtension(const QString& extension) {
    return formatFor(extension).has_value();
}
