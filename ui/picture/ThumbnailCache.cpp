#include "ui/picture/ThumbnailCache.h"

#include "generated/Version.h"
#include "ui/picture/ThumbnailFiles.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>

#include <string_view>

namespace {

const QString uriKey = QStringLiteral("Thumb::URI");
const QString mtimeKey = QStringLiteral("Thumb::MTime");
const QString sizeKey = QStringLiteral("Thumb::Size");

// Each program keeps its own failures, in a folder named after it and its
// version: a later version may read pictures this one could not.
const QString failureFolder = QStringLiteral("fail/vardel-" VARDEL_VERSION);

bool isAsciiAlphanumeric(char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

QByteArray escapedPath(const QByteArray& bytes) {
    // The characters a URI path keeps as they are; GLib escapes every other
    // byte, and the desktop's thumbnails are named after GLib's URIs.
    constexpr std::string_view kept = "-_.!~*'()/:@&=+$,";
    constexpr std::string_view hexDigits = "0123456789ABCDEF";
    QByteArray escaped;
    for (const char c : bytes) {
        if (isAsciiAlphanumeric(c) || kept.find(c) != std::string_view::npos) {
            escaped += c;
            continue;
        }
        const auto byte = static_cast<unsigned char>(c);
        escaped += '%';
        escaped += hexDigits[byte >> 4];
        escaped += hexDigits[byte & 0xf];
    }
    return escaped;
}

QString hashedName(const QByteArray& uri) {
    return QString::fromLatin1(QCryptographicHash::hash(uri, QCryptographicHash::Md5).toHex()) +
           QStringLiteral(".png");
}

qint64 modificationTime(const QFileInfo& picture) {
    return picture.lastModified().toSecsSinceEpoch();
}

// The standard's keys that tie a thumbnail to the picture as it is now, on
// the 8-bit image with an alpha channel the standard asks for.
QImage marked(const QImage& thumbnail, const QFileInfo& picture) {
    QImage image = thumbnail.convertToFormat(QImage::Format_ARGB32);
    image.setText(uriKey, QString::fromLatin1(ThumbnailCache::uriOf(picture.absoluteFilePath())));
    image.setText(mtimeKey, QString::number(modificationTime(picture)));
    image.setText(sizeKey, QString::number(picture.size()));
    image.setText(QStringLiteral("Software"), QStringLiteral("Vardel " VARDEL_VERSION));
    return image;
}

// Whether the thumbnail file was made from the picture as it is now: its URI
// and modification time must match, and its file size too where it has one.
bool isCurrent(const QImage& thumbnail, const QFileInfo& picture) {
    if (thumbnail.isNull() ||
        thumbnail.text(uriKey).toLatin1() != ThumbnailCache::uriOf(picture.absoluteFilePath()))
        return false;
    bool numeric = false;
    const qint64 mtime = thumbnail.text(mtimeKey).toLongLong(&numeric);
    if (!numeric || mtime != modificationTime(picture))
        return false;
    const QString size = thumbnail.text(sizeKey);
    return size.isEmpty() || size.toLongLong() == picture.size();
}

// A picture the program may not read has no thumbnail to show either: the
// thumbnail would show what its owner kept from us.
bool readablePicture(const QFileInfo& picture) {
    return picture.isFile() && picture.isReadable();
}

} // namespace

ThumbnailCache::ThumbnailCache(QString root) : root_(std::move(root)) {}

QString ThumbnailCache::defaultThumbnailRoot() {
    // A relative XDG_CACHE_HOME is invalid and ignored, as the base
    // directory rules say.
    const QString cacheHome = qEnvironmentVariable("XDG_CACHE_HOME");
    const QString base =
        QDir::isAbsolutePath(cacheHome) ? cacheHome : QDir::homePath() + QStringLiteral("/.cache");
    return QDir::cleanPath(base + QStringLiteral("/thumbnails"));
}

QByteArray ThumbnailCache::uriOf(const QString& absolutePath) {
    return QByteArrayLiteral("file://") + escapedPath(QFile::encodeName(absolutePath));
}

QString ThumbnailCache::thumbnailPath(const QString& picturePath, ThumbnailSize size) const {
    const QByteArray uri = uriOf(QFileInfo(picturePath).absoluteFilePath());
    return root_ + u'/' + QLatin1String(thumbnailFolderName(size)) + u'/' + hashedName(uri);
}

QString ThumbnailCache::failurePath(const QString& picturePath) const {
    const QByteArray uri = uriOf(QFileInfo(picturePath).absoluteFilePath());
    return root_ + u'/' + failureFolder + u'/' + hashedName(uri);
}

QImage ThumbnailCache::read(const QString& picturePath, ThumbnailSize size) const {
    const QFileInfo picture(picturePath);
    if (!readablePicture(picture))
        return {};
    const QImage thumbnail(thumbnailPath(picturePath, size), "PNG");
    if (!isCurrent(thumbnail, picture))
        return {};
    // Another program's may be larger than its folder allows.
    return thumbnailOf(thumbnail, size);
}

bool ThumbnailCache::write(const QString& picturePath, ThumbnailSize size,
                           const QImage& thumbnail) const {
    const QFileInfo picture(picturePath);
    if (thumbnail.isNull() || !picture.isFile() || !mayHold(picture.absoluteFilePath()))
        return false;
    const QString target = thumbnailPath(picturePath, size);
    return makeOwnerOnlyFolder(QFileInfo(target).absolutePath()) &&
           writePngAtomically(target, marked(thumbnailOf(thumbnail, size), picture));
}

bool ThumbnailCache::writeFailure(const QString& picturePath) const {
    const QFileInfo picture(picturePath);
    if (!picture.isFile() || !mayHold(picture.absoluteFilePath()))
        return false;
    const QString target = failurePath(picturePath);
    QImage empty(1, 1, QImage::Format_ARGB32);
    empty.fill(Qt::transparent);
    return makeOwnerOnlyFolder(QFileInfo(target).absolutePath()) &&
           writePngAtomically(target, marked(empty, picture));
}

bool ThumbnailCache::hasFailure(const QString& picturePath) const {
    const QFileInfo picture(picturePath);
    return readablePicture(picture) && isCurrent(QImage(failurePath(picturePath), "PNG"), picture);
}

// Pictures inside the cache itself get no thumbnails: a thumbnail of a
// thumbnail would breed more of them with every look at the folder.
bool ThumbnailCache::mayHold(const QString& absolutePath) const {
    return !absolutePath.startsWith(QDir::cleanPath(QFileInfo(root_).absoluteFilePath()) + u'/');
}
