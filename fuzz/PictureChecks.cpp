/*
 * Checks one fuzz input against the picture decoders: the first byte chooses a decoder by its
 * remainder modulo decoderCount and a display size by the next bit above that, and the rest is the
 * file. pictureFuzzInput builds that byte the other way round. pictureDecoderFault decodes through
 * decode and then judges the result: an error must pass isOwnMessage, and an image must fit the
 * memory limit.
 */
#include "fuzz/PictureChecks.h"

#include "ui/picture/PictureDecoders.h"
#include "ui/picture/PictureErrors.h"

namespace {

constexpr int decoderCount = int(PictureDecoder::count);
// The size of the card's picture area.
constexpr QSize displaySize(118, 158);

// Only the JPEG and the two metafile decoders take the size; the others always decode the file
// whole.
PictureLoad decode(PictureDecoder decoder, const QByteArray& file, QSize size) {
    switch (decoder) {
    case PictureDecoder::jpeg:
        return decodeJpeg(file, size);
    case PictureDecoder::bitmap:
        return decodeBitmap(file);
    case PictureDecoder::icon:
        return decodeIcon(file);
    case PictureDecoder::emf:
        return decodeEmf(file, size);
    case PictureDecoder::png:
        return decodePng(file);
    case PictureDecoder::webp:
        return decodeWebp(file);
    case PictureDecoder::heif:
        return decodeHeif(file);
    default:
        // Since the choice is taken modulo decoderCount, only wmf ever reaches this default.
        return decodeWmf(file, size);
    }
}

bool isOwnMessage(PictureDecoder decoder, const QString& error) {
    switch (decoder) {
    case PictureDecoder::jpeg:
        // Takes the text after the first '#' as the JPEG code and rebuilds the message from it; a
        // message with no number there gives 0.
        return error == jpegError(error.section(QLatin1Char('#'), 1).toInt());
    case PictureDecoder::bitmap:
        return error == damagedBitmapError();
    case PictureDecoder::icon:
        return error == damagedIconError();
    case PictureDecoder::png:
        return error == damagedPictureError(QStringLiteral("PNG"));
    case PictureDecoder::webp:
        return error == damagedPictureError(QStringLiteral("WebP")) ||
               error == missingReaderError(QStringLiteral("WebP"));
    case PictureDecoder::heif:
        return error == damagedPictureError(QStringLiteral("HEIF"));
    default:
        // Both emf and wmf land here and share one message.
        return error == damagedMetafileError();
    }
}

} // namespace

std::string pictureFuzzInput(PictureDecoder decoder, bool scaled, const QByteArray& file) {
    const char choice = char(int(decoder) + (scaled ? decoderCount : 0));
    return std::string(1, choice) + file.toStdString();
}

std::string pictureDecoderFault(std::string_view input) {
    if (input.empty())
        return {};
    // The byte is read unsigned, so a byte of 128 or more still gives a positive choice.
    const int choice = static_cast<unsigned char>(input[0]);
    const auto decoder = PictureDecoder(choice % decoderCount);
    // For example, 13 gives 13 % 8 = 5, which is png, and 13 / 8 % 2 = 1, which is the display
    // size.
    const QSize size = choice / decoderCount % 2 ? displaySize : QSize();
    const QByteArray file(input.data() + 1, qsizetype(input.size() - 1));
    const PictureLoad load = decode(decoder, file, size);
    if (load.ok() == load.image.isNull())
        return load.ok() ? "neither an image nor an error" : "both an image and an error";
    if (!load.ok() && !isOwnMessage(decoder, load.error))
        return "another decoder's message: " + load.error.toStdString();
    if (load.ok() && !fitsPictureMemoryLimit(load.image.width(), load.image.height()))
        return "an image beyond the memory limit";
    return {};
}
