/*
 * Holds the memory test for declared picture sizes and the fixed Japanese messages that each
 * failure shows, with the name, code or kind put in for %1.
 */
#include "ui/picture/PictureErrors.h"

bool fitsPictureMemoryLimit(std::int64_t width, std::int64_t height) {
    // A zero or negative side, such as a signed cast of a huge field gives, is refused.
    if (width <= 0 || height <= 0)
        return false;
    // Dividing keeps the test free of overflow: 256 MiB / 4 / 8192 allows widths up to 8192.
    return width <= pictureMemoryLimit / 4 / height;
}

PictureLoad pictureError(const QString& message) {
    return {QImage(), message};
}

QString unsupportedExtensionError(const QString& extension) {
    return QStringLiteral("拡張子 .%1 の画像形式は処理できません").arg(extension);
}

QString cannotOpenError(const QString& fileName) {
    return QStringLiteral("ファイル %1 は開けません").arg(fileName);
}

QString jpegError(int messageCode) {
    return QStringLiteral("JPEG エラー #%1").arg(messageCode);
}

QString damagedBitmapError() {
    return QStringLiteral("ビットマップイメージが不正です");
}

QString damagedIconError() {
    return QStringLiteral("アイコンイメージが不正です");
}

QString damagedMetafileError() {
    return QStringLiteral("メタファイルが不正です");
}

QString damagedPictureError(const QString& kind) {
    return QStringLiteral("%1 イメージが不正です").arg(kind);
}

QString missingReaderError(const QString& kind) {
    return QStringLiteral("%1 イメージを読むための部品がこのシステムにありません").arg(kind);
}
