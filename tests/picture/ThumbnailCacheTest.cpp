/*
 * Tests ThumbnailCache, which keeps thumbnails on disk the way the shared thumbnail standard of
 * desktop file managers lays them out, along with thumbnailSizeFor and thumbnailOf. The naming
 * tests check the escaped file URI and the hashed file name derived from it. The size tests check
 * which size folder is chosen and how pictures are shrunk. ThumbnailCacheFiles writes real files
 * in a temporary directory to check the stored PNG keys and header, permissions, read-back,
 * staleness by modification time and by size, and failure records.
 */
#include "ui/picture/ThumbnailCache.h"

#include "tests/picture/ThumbnailTestFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The picture's path, the file URI expected from uriOf, and the file name stem expected from
// hashing that URI.
struct NamingCase {
    const char* path;
    const char* uri;
    const char* hashedName;
};

class ThumbnailNaming : public testing::TestWithParam<NamingCase> {};

TEST_P(ThumbnailNaming, HashesTheEscapedFileUriAsFileManagersDo) {
    const NamingCase& naming = GetParam();
    const QString path = QString::fromUtf8(naming.path);
    // In these cases, uriOf percent-escapes spaces, brackets, ';', '#', '?' and '%', encodes
    // non-ASCII letters byte by byte in UTF-8, and leaves & = + $ , ! ~ * ' ( ) @ : as they are.
    EXPECT_EQ(ThumbnailCache::uriOf(path), QByteArray(naming.uri));
    // The root is never created here: only the computed path strings are compared.
    const ThumbnailCache cache(QStringLiteral("/cache/thumbnails"));
    // The same hashed name appears under each size; the size only chooses the folder, "normal" or
    // "x-large".
    EXPECT_EQ(cache.thumbnailPath(path, ThumbnailSize::normal),
              QStringLiteral("/cache/thumbnails/normal/%1.png").arg(naming.hashedName));
    EXPECT_EQ(cache.thumbnailPath(path, ThumbnailSize::xLarge),
              QStringLiteral("/cache/thumbnails/x-large/%1.png").arg(naming.hashedName));
}

// The first is the standard's own example; the second was named by GLib
// (gio info) for the same file; the third holds Japanese letters.
INSTANTIATE_TEST_SUITE_P(
    Uris, ThumbnailNaming,
    testing::Values(
        NamingCase{"/home/jens/photos/me.png", "file:///home/jens/photos/me.png",
                   "c6ee772d9e49320e97ec29a7eb5b1697"},
        NamingCase{"/tmp/uri t/[x];#?%&=+$,!~*'()@:日本.jpg",
                   "file:///tmp/uri%20t/%5Bx%5D%3B%23%3F%25&=+$,!~*'()@:%E6%97%A5%E6%9C%AC.jpg",
                   "8feaa2a90f2f46557f4f993ddb0b8326"},
        NamingCase{"/写真/冬 コート.jpg",
                   "file:///%E5%86%99%E7%9C%9F/%E5%86%AC%20%E3%82%B3%E3%83%BC%E3%83%88.jpg",
                   "d03a02a8472d651ee49099265dd92fb8"}));

TEST(ThumbnailSizes, TheSmallestSizeThatCoversTheEdgeIsChosen) {
    // Each size covers edges up to and including its limit: 128 is normal, 129 is large, 256 is
    // large and 257 is xLarge. Edges beyond 512 still get xLarge, the largest size.
    const std::pair<int, ThumbnailSize> cases[] = {
        {1, ThumbnailSize::normal},   {128, ThumbnailSize::normal}, {129, ThumbnailSize::large},
        {256, ThumbnailSize::large},  {257, ThumbnailSize::xLarge}, {512, ThumbnailSize::xLarge},
        {4000, ThumbnailSize::xLarge}};
    for (const auto& [edge, size] : cases)
        EXPECT_EQ(thumbnailSizeFor(edge), size) << edge;
}

TEST(ThumbnailSizes, PicturesShrinkToFitWithTheirProportionsAndAreNeverEnlarged) {
    struct Case {
        QSize picture;
        ThumbnailSize size;
        QSize thumbnail;
    };
    // For example, 1000x500 into normal scales by 128/1000 to 128x64, and 300x600 into large gives
    // 128x256. Pictures already within the size, such as 100x50 and 128x128, stay as they are.
    // 1000x2 would shrink to a height of 0.256, yet it keeps one pixel.
    const Case cases[] = {
        {{1000, 500}, ThumbnailSize::normal, {128, 64}},
        {{300, 600}, ThumbnailSize::large, {128, 256}},
        {{100, 50}, ThumbnailSize::normal, {100, 50}},
        {{128, 128}, ThumbnailSize::normal, {128, 128}},
        {{1000, 2}, ThumbnailSize::normal, {128, 1}},
    };
    for (const Case& c : cases) {
        QImage picture(c.picture, QImage::Format_RGB32);
        picture.fill(Qt::red);
        EXPECT_EQ(thumbnailOf(picture, c.size).size(), c.thumbnail) << c.picture.width();
    }
}

TEST(ThumbnailRoot, FollowsTheCacheHomeOfTheBaseDirectoryRules) {
    // The environment is shared by the whole process, so the old value is restored after the loop.
    const QByteArray saved = qgetenv("XDG_CACHE_HOME");
    // An empty or relative XDG_CACHE_HOME is ignored and ~/.cache is used instead, as the base
    // directory rules require.
    const std::pair<QByteArray, QString> cases[] = {
        {"/elsewhere/cache", QStringLiteral("/elsewhere/cache/thumbnails")},
        {"", QDir::homePath() + QStringLiteral("/.cache/thumbnails")},
        {"relative/cache", QDir::homePath() + QStringLiteral("/.cache/thumbnails")},
    };
    for (const auto& [cacheHome, root] : cases) {
        qputenv("XDG_CACHE_HOME", cacheHome);
        EXPECT_EQ(ThumbnailCache::defaultThumbnailRoot(), root) << cacheHome.constData();
    }
    qputenv("XDG_CACHE_HOME", saved);
}

class ThumbnailCacheFiles : public testing::Test {
protected:
    QString root() const { return folder_.filePath(QStringLiteral("cache/thumbnails")); }
    // Each call writes a fresh PNG at the same path, 600x300 by default, and returns that path.
    QString picture(QSize size = {600, 300}) const {
        return writtenPicture(folder_.filePath(QStringLiteral("coat.png")), size);
    }
    // This 128x64 image is the default picture shrunk to normal size, filled with a colour of its
    // own.
    QImage thumbnailOfPicture() const {
        QImage thumbnail(128, 64, QImage::Format_RGB32);
        thumbnail.fill(Qt::darkCyan);
        return thumbnail;
    }

    QTemporaryDir folder_;
    // Members are initialised in declaration order, so folder_ exists before root() is called
    // here.
    ThumbnailCache cache_{root()};
};

TEST_F(ThumbnailCacheFiles, AWrittenThumbnailCarriesTheStandardKeysForOwnerAlone) {
    const QString coat = picture();
    // The cache folders do not exist yet, so write must create them.
    ASSERT_TRUE(cache_.write(coat, ThumbnailSize::normal, thumbnailOfPicture()));

    const QString written = cache_.thumbnailPath(coat, ThumbnailSize::normal);
    const QImage file(written, "PNG");
    const QFileInfo original(coat);
    EXPECT_EQ(file.size(), QSize(128, 64));
    // The stored keys describe the picture: the URI of its absolute path, its modification time in
    // whole seconds, and its size in bytes.
    EXPECT_EQ(file.text(QStringLiteral("Thumb::URI")).toLatin1(),
              ThumbnailCache::uriOf(original.absoluteFilePath()));
    EXPECT_EQ(file.text(QStringLiteral("Thumb::MTime")),
              QString::number(original.lastModified().toSecsSinceEpoch()));
    EXPECT_EQ(file.text(QStringLiteral("Thumb::Size")), QString::number(original.size()));
    EXPECT_TRUE(file.text(QStringLiteral("Software")).startsWith(QStringLiteral("Vardel ")));

    QFile png(written);
    ASSERT_TRUE(png.open(QIODevice::ReadOnly));
    // 29 bytes reach the interlace field: the 8-byte signature, the IHDR length and type at offset
    // 8, width and height at 16, then bit depth (24), colour type (25), compression, filter and
    // interlace (28). Colour type 6 means RGBA, even though the thumbnail given was RGB32.
    const QByteArray header = png.read(29);
    EXPECT_EQ(header.mid(12, 4), "IHDR");
    EXPECT_EQ(header.at(24), 8) << "eight bits a channel";
    EXPECT_EQ(header.at(25), 6) << "colour with alpha";
    EXPECT_EQ(header.at(28), 0) << "not interlaced";

    // The thumbnail file is readable by its owner alone, and so is each folder on its path.
    EXPECT_EQ(modeOf(written), 0600U);
    for (const QString& folder : {root(), root() + QStringLiteral("/normal")})
        EXPECT_EQ(modeOf(folder), 0700U) << folder.toStdString();
    // QDir::Hidden is included so that a dot-named temporary file would also show up.
    EXPECT_EQ(QDir(root() + QStringLiteral("/normal")).entryList(QDir::Files | QDir::Hidden),
              QStringList{QFileInfo(written).fileName()})
        << "no temporary file is left behind";
}

TEST_F(ThumbnailCacheFiles, AWrittenThumbnailIsReadBackWhileThePictureStaysAsItWas) {
    const QString coat = picture();
    ASSERT_TRUE(cache_.write(coat, ThumbnailSize::large, thumbnailOfPicture()));
    const QImage read = cache_.read(coat, ThumbnailSize::large);
    EXPECT_EQ(read.size(), QSize(128, 64));
    EXPECT_EQ(read.pixelColor(10, 10), QColor(Qt::darkCyan));
    EXPECT_TRUE(cache_.read(coat, ThumbnailSize::normal).isNull()) << "another size, not written";
}

TEST_F(ThumbnailCacheFiles, AThumbnailOfAChangedPictureIsNotReadAndIsReplacedOnTheNextWrite) {
    const QString coat = picture();
    ASSERT_TRUE(cache_.write(coat, ThumbnailSize::normal, thumbnailOfPicture()));
    // Moving the modification time 100 seconds ahead makes the stored Thumb::MTime stale.
    touchBy(coat, 100);
    EXPECT_TRUE(cache_.read(coat, ThumbnailSize::normal).isNull());

    // A second write replaces the stale file, and the new Thumb::MTime matches the picture.
    ASSERT_TRUE(cache_.write(coat, ThumbnailSize::normal, thumbnailOfPicture()));
    EXPECT_FALSE(cache_.read(coat, ThumbnailSize::normal).isNull());
    EXPECT_EQ(QImage(cache_.thumbnailPath(coat, ThumbnailSize::normal), "PNG")
                  .text(QStringLiteral("Thumb::MTime")),
              QString::number(QFileInfo(coat).lastModified().toSecsSinceEpoch()));
}

TEST_F(ThumbnailCacheFiles, APictureRewrittenWithinTheSameSecondIsToldByItsSize) {
    const QString coat = picture();
    ASSERT_TRUE(cache_.write(coat, ThumbnailSize::normal, thumbnailOfPicture()));
    const QDateTime modified = QFileInfo(coat).lastModified();
    // The picture is rewritten at another size, 900x300, and then given back its old modification
    // time. Only Thumb::Size can now tell the two pictures apart.
    writtenPicture(coat, {900, 300}, Qt::yellow);
    QFile file(coat);
    file.open(QIODevice::ReadWrite);
    file.setFileTime(modified, QFileDevice::FileModificationTime);
    file.close();
    // This guards the premise: if the reset time had not stuck, the test would prove nothing.
    ASSERT_EQ(QFileInfo(coat).lastModified().toSecsSinceEpoch(), modified.toSecsSinceEpoch());
    EXPECT_TRUE(cache_.read(coat, ThumbnailSize::normal).isNull());
}

TEST_F(ThumbnailCacheFiles, AMissingPictureHasNoThumbnailAndNoFailure) {
    const QString gone = folder_.filePath(QStringLiteral("gone.png"));
    EXPECT_TRUE(cache_.read(gone, ThumbnailSize::normal).isNull());
    // A missing picture gets neither a thumbnail nor a failure record.
    EXPECT_FALSE(cache_.write(gone, ThumbnailSize::normal, thumbnailOfPicture()));
    EXPECT_FALSE(cache_.writeFailure(gone));
    EXPECT_FALSE(cache_.hasFailure(gone));
}

TEST_F(ThumbnailCacheFiles, APictureInsideTheCacheGetsNoThumbnail) {
    // A picture stored under the cache root itself is refused, so the cache does not thumbnail its
    // own contents.
    ASSERT_TRUE(QDir().mkpath(root()));
    const QString inside =
        writtenPicture(root() + QStringLiteral("/stray.png"), {300, 300}, Qt::green);
    EXPECT_FALSE(cache_.write(inside, ThumbnailSize::normal, thumbnailOfPicture()));
    EXPECT_FALSE(QFile::exists(cache_.thumbnailPath(inside, ThumbnailSize::normal)));
}

TEST_F(ThumbnailCacheFiles, AFailureRecordHoldsUntilThePictureChanges) {
    const QString coat = picture();
    EXPECT_FALSE(cache_.hasFailure(coat));
    ASSERT_TRUE(cache_.writeFailure(coat));
    EXPECT_TRUE(cache_.hasFailure(coat));

    const QString record = cache_.failurePath(coat);
    // The record sits in this program's own folder under fail/ and uses the same hashed file name
    // as the picture's thumbnails.
    EXPECT_TRUE(record.startsWith(root() + QStringLiteral("/fail/vardel-")));
    EXPECT_EQ(QFileInfo(record).fileName(),
              QFileInfo(cache_.thumbnailPath(coat, ThumbnailSize::normal)).fileName());
    const QImage file(record, "PNG");
    EXPECT_EQ(file.text(QStringLiteral("Thumb::URI")).toLatin1(),
              ThumbnailCache::uriOf(QFileInfo(coat).absoluteFilePath()));
    EXPECT_EQ(modeOf(record), 0600U);

    // The record is tied to the picture's modification time, so a changed picture no longer counts
    // as failed.
    touchBy(coat, 100);
    EXPECT_FALSE(cache_.hasFailure(coat));
}

} // namespace
