#include "PictureLoader.h"

#include "PictureDecoders.h"
#include "PictureErrors.h"

#include <QFile>
#include <QFileInfo>

#include <functional>

namespace {

using Decoder = std::function<PictureLoad(const QByteArray&, QSize)>;

Decoder decoderFor(const QString& extension) {
    const QString lower = extension.toLower();
    if (lower == QLatin1String("jpg") || lower == QLatin1String("jpeg"))
        return decodeJpeg;
    if (lower == QLatin1String("bmp"))
        return [](const QByteArray& bytes, QSize) { return decodeBitmap(bytes); };
    if (lower == QLatin1String("ico"))
        return [](const QByteArray& bytes, QSize) { return decodeIcon(bytes); };
    if (lower == QLatin1String("emf"))
        return [](const QByteArray& bytes, QSize) { return decodeEmf(bytes); };
    if (lower == QLatin1String("wmf"))
        return [](const QByteArray& bytes, QSize) { return decodeWmf(bytes); };
    return {};
}

} // namespace

PictureLoad loadPicture(const QString& path, QSize displaySize) {
    const QString extension = QFileInfo(path).suffix();
    const Decoder decode = decoderFor(extension);
    if (!decode)
        return pictureError(unsupportedExtensionError(extension));
    // Only a plain file: a pipe or a device named like a picture would keep
    // the program waiting, or reading without end.
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        return pictureError(cannotOpenError(path));
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return pictureError(cannotOpenError(path));
    return decode(bytes, displaySize);
}
