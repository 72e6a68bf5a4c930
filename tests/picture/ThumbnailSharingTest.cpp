/*
 * Checks that ThumbnailCache accepts a thumbnail written by another program only when its PNG text
 * keys match the picture as it is now, and that an unwritable cache fails quietly. placeThumbnail
 * writes a magenta PNG with chosen text chunks directly at the normal-size path, bypassing the
 * cache's own write. The fixture's members depend on one another in declaration order: folder_
 * comes first, then the picture inside it, then the cache rooted there.
 */
#include "ui/picture/ThumbnailCache.h"

#include "tests/picture/ThumbnailTestFiles.h"
#include "tests/support/PictureSamples.h"
#include "tests/support/PngTextChunks.h"
#include "tests/support/WithoutFileRights.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using TextChunks = std::vector<std::pair<QByteArray, QByteArray>>;

class ThumbnailFromAnotherProgram : public testing::Test {
protected:
    QString root() const { return folder_.filePath(QStringLiteral("thumbnails")); }
    // These are the values the cache compares the keys against, computed from the picture's
    // absolute path and modification time.
    QByteArray uri() const { return ThumbnailCache::uriOf(QFileInfo(coat_).absoluteFilePath()); }
    QByteArray mtime() const {
        return QByteArray::number(QFileInfo(coat_).lastModified().toSecsSinceEpoch());
    }

    // A thumbnail of that size with those keys where the cache looks for one.
    void placeThumbnail(QSize size, const TextChunks& texts) const {
        // Magenta differs from the picture's colour, so a read that returns it must have come from
        // this file.
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::magenta);
        const QString path = cache_.thumbnailPath(coat_, ThumbnailSize::normal);
        // The folder is created here because the cache has written nothing yet.
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        // The given key and value pairs are added as text chunks to the PNG bytes Qt produced.
        file.write(withTextChunks(qtImageBytes(image, "png"), texts));
    }

    QTemporaryDir folder_;
    QString coat_ = writtenPicture(folder_.filePath(QStringLiteral("coat.jpg.png")), {640, 480});
    ThumbnailCache cache_{root()};
};

TEST_F(ThumbnailFromAnotherProgram, IsReadWhenItsUriAndModificationTimeAreThePicturesOwn) {
    // The extra Software and Thumb::Mimetype keys do not stop a read, and a missing Thumb::Size is
    // accepted.
    placeThumbnail({128, 96}, {{"Software", "a file manager"},
                               {"Thumb::URI", uri()},
                               {"Thumb::MTime", mtime()},
                               {"Thumb::Mimetype", "image/png"}});
    const QImage read = cache_.read(coat_, ThumbnailSize::normal);
    EXPECT_EQ(read.size(), QSize(128, 96));
    EXPECT_EQ(read.pixelColor(0, 0), QColor(Qt::magenta));
}

TEST_F(ThumbnailFromAnotherProgram, LargerThanItsFolderAllowsIsShrunkToFit) {
    // 400x200 in the normal folder is shrunk to the 128-pixel limit, giving 128x64.
    placeThumbnail({400, 200}, {{"Thumb::URI", uri()}, {"Thumb::MTime", mtime()}});
    EXPECT_EQ(cache_.read(coat_, ThumbnailSize::normal).size(), QSize(128, 64));
}

TEST_F(ThumbnailFromAnotherProgram, IsNotReadWhenItsKeysDoNotDescribeThePictureAsItIs) {
    const QByteArray size = QByteArray::number(QFileInfo(coat_).size());
    // Each case overwrites the same file, so no earlier case lingers. size + '0' appends a digit
    // to the decimal string, which makes a different number.
    const std::pair<const char*, TextChunks> cases[] = {
        {"no keys", {}},
        {"another file's URI",
         {{"Thumb::URI", "file:///elsewhere/coat.png"}, {"Thumb::MTime", mtime()}}},
        {"no modification time", {{"Thumb::URI", uri()}}},
        {"an older modification time",
         {{"Thumb::URI", uri()}, {"Thumb::MTime", QByteArray::number(mtime().toLongLong() - 60)}}},
        {"a modification time that is no number",
         {{"Thumb::URI", uri()}, {"Thumb::MTime", "soon"}}},
        {"another file size",
         {{"Thumb::URI", uri()}, {"Thumb::MTime", mtime()}, {"Thumb::Size", size + '0'}}},
    };
    // Each of these cases must read as nothing.
    for (const auto& [name, texts] : cases) {
        placeThumbnail({128, 96}, texts);
        EXPECT_TRUE(cache_.read(coat_, ThumbnailSize::normal).isNull()) << name;
    }
    // The real size as Thumb::Size passes, which shows that the failing case above failed on the
    // size alone.
    placeThumbnail({128, 96},
                   {{"Thumb::URI", uri()}, {"Thumb::MTime", mtime()}, {"Thumb::Size", size}});
    EXPECT_FALSE(cache_.read(coat_, ThumbnailSize::normal).isNull()) << "the same file size";
}

TEST_F(ThumbnailFromAnotherProgram, AThumbnailFileThatIsNoPictureIsNotRead) {
    const QString path = cache_.thumbnailPath(coat_, ThumbnailSize::normal);
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    // The bytes start with a valid PNG signature followed by data no reader can decode.
    file.write("\x89PNG\r\n\x1a\n and then nothing a reader knows");
    file.close();
    EXPECT_TRUE(cache_.read(coat_, ThumbnailSize::normal).isNull());
}

// A cache that cannot be written costs the thumbnails on disk and nothing else.
TEST(UnwritableThumbnailCache, WritesFailQuietlyAndReadsFindNothing) {
    QTemporaryDir folder;
    const QString coat = writtenPicture(folder.filePath(QStringLiteral("coat.png")), {300, 200});
    QImage thumbnail(128, 85, QImage::Format_RGB32);
    thumbnail.fill(Qt::gray);

    const QString readOnly = folder.filePath(QStringLiteral("read-only"));
    ASSERT_TRUE(QDir().mkdir(readOnly));
    // The owner may list and enter this folder but cannot create anything in it.
    QFile::setPermissions(readOnly, QFile::ReadOwner | QFile::ExeOwner);
    // A plain file used as a path component makes every folder below it impossible to create.
    QFile blocking(folder.filePath(QStringLiteral("a-file")));
    ASSERT_TRUE(blocking.open(QIODevice::WriteOnly));
    blocking.close();

    // This stays alive for the whole loop.
    const WithoutFileRights asAnyUser;
    for (const QString& root : {readOnly + QStringLiteral("/thumbnails"),
                                blocking.fileName() + QStringLiteral("/thumbnails")}) {
        const ThumbnailCache cache(root);
        EXPECT_FALSE(cache.write(coat, ThumbnailSize::normal, thumbnail)) << root.toStdString();
        EXPECT_FALSE(cache.writeFailure(coat));
        EXPECT_TRUE(cache.read(coat, ThumbnailSize::normal).isNull());
        EXPECT_FALSE(cache.hasFailure(coat));
    }
    // Write permission is given back so the temporary directory can be removed.
    QFile::setPermissions(readOnly, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// The folder is there but refuses new files: the thumbnail is not written,
// and no temporary file is left in it either.
TEST(UnwritableThumbnailCache, AFolderThatRefusesNewFilesKeepsWhatItHeld) {
    QTemporaryDir folder;
    const QString coat = writtenPicture(folder.filePath(QStringLiteral("coat.png")), {300, 200});
    const ThumbnailCache cache(folder.filePath(QStringLiteral("thumbnails")));
    QImage thumbnail(128, 85, QImage::Format_RGB32);
    thumbnail.fill(Qt::gray);
    // A valid thumbnail exists first, and touchBy then makes it stale.
    ASSERT_TRUE(cache.write(coat, ThumbnailSize::normal, thumbnail));
    touchBy(coat, 100);

    const QString normal = cache.root() + QStringLiteral("/normal");
    // The size folder loses its write permission, so no new file can be created in it.
    QFile::setPermissions(normal, QFile::ReadOwner | QFile::ExeOwner);
    {
        const WithoutFileRights asAnyUser;
        EXPECT_FALSE(cache.write(coat, ThumbnailSize::normal, thumbnail));
    }
    QFile::setPermissions(normal, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // Only the old thumbnail remains; no temporary file was left behind.
    EXPECT_EQ(QDir(normal).entryList(QDir::Files | QDir::Hidden).size(), 1);
    EXPECT_TRUE(cache.read(coat, ThumbnailSize::normal).isNull()) << "still the stale one";
}

} // namespace
