/*
 * Drives loadPicture over files written into a temporary folder and checks the picture or the
 * exact message it gives back. The file's last extension picks the decoder, whatever its case, so
 * content of another format meets that decoder's own error. Unsupported extensions, files that
 * cannot be opened, named pipes, headers declaring enormous sizes and files larger than
 * pictureFileLimit are each refused with a message.
 */
#include "ui/picture/PictureLoader.h"
#include "tests/picture/PictureTestHelpers.h"
#include "tests/support/HeifSamples.h"
#include "tests/support/PictureSamples.h"
#include "ui/picture/PictureErrors.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>
#include <future>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QColor colour(60, 180, 120);

// Each test gets a fresh QTemporaryDir, which is removed with its files when the fixture ends.
class PictureLoaderTest : public testing::Test {
protected:
    // Uses EXPECT rather than ASSERT because gtest's fatal assertions can only return from void
    // functions; a failed write still returns the path.
    QString write(const QString& name, const QByteArray& bytes) {
        const QString path = folder_.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
        return path;
    }

    // Only builds a path and creates nothing, as the missing-file and pipe tests need.
    QString path(const QString& name) const { return folder_.filePath(name); }

private:
    QTemporaryDir folder_;
};

TEST_F(PictureLoaderTest, FormatFollowsTheExtensionWhateverItsCase) {
    const QImage image = flatImage(24, 24, colour);
    const struct {
        const char* name;
        QByteArray bytes;
        int tolerance;
    } cases[] = {
        {"PHOTO.JPG", jpegBytes(image, JpegKind::baseline), 8},
        {"photo.Jpeg", jpegBytes(image, JpegKind::progressive), 8},
        {"PICTURE.BMP", qtImageBytes(image, "bmp"), 0},
        {"Icon.ICO", qtImageBytes(image, "ico"), 0},
        {"SCREEN.PNG", qtImageBytes(image, "png"), 0},
        {"photo.WebP", qtImageBytes(image, "webp"), 16},
        {"IMG_0001.HEIC", heifBytes(image, HeifKind::heic), 24},
        {"photo.heif", heifBytes(image, HeifKind::heic), 24},
        {"photo.Avif", heifBytes(image, HeifKind::avif), 24},
    };
    for (const auto& c : cases) {
        const PictureLoad load = loadPicture(write(c.name, c.bytes));
        ASSERT_TRUE(load.ok()) << c.name << ": " << load.error.toStdString();
        EXPECT_TRUE(pixelNear(load.image, {12, 12}, colour, c.tolerance)) << c.name;
    }
}

TEST_F(PictureLoaderTest, ContentOfAnotherFormatIsRejectedByTheExtensionsDecoder) {
    const QByteArray bitmap = qtImageBytes(flatImage(8, 8, colour), "bmp");
    // The extension picks the decoder whatever the content: BMP bytes named .jpg meet the JPEG
    // decoder's numbered error, and named .ico they meet the icon message.
    EXPECT_EQ(QStringLiteral("JPEG エラー #53"), loadPicture(write("bitmap.jpg", bitmap)).error);
    EXPECT_EQ(QStringLiteral("アイコンイメージが不正です"),
              loadPicture(write("bitmap.ico", bitmap)).error);
}

TEST_F(PictureLoaderTest, UnsupportedExtensionIsNamedInTheMessage) {
    const QByteArray bitmap = qtImageBytes(flatImage(8, 8, colour), "bmp");
    // Only the last extension counts, and it is named as written with its case kept: photo.jpg.txt
    // is refused as .txt.
    const struct {
        const char* name;
        QString message;
    } cases[] = {
        {"photo.gif", QStringLiteral("拡張子 .gif の画像形式は処理できません")},
        {"photo.TIFF", QStringLiteral("拡張子 .TIFF の画像形式は処理できません")},
        {"photo.jpg.txt", QStringLiteral("拡張子 .txt の画像形式は処理できません")},
    };
    for (const auto& c : cases) {
        const PictureLoad load = loadPicture(write(c.name, bitmap));
        EXPECT_EQ(c.message, load.error) << c.name;
        EXPECT_TRUE(load.image.isNull()) << c.name;
    }
}

TEST_F(PictureLoaderTest, FileThatCannotBeOpenedIsNamedInTheMessage) {
    const QString missing = path("gone.jpg");
    // The message carries the full path as given.
    EXPECT_EQ(QStringLiteral("ファイル %1 は開けません").arg(missing), loadPicture(missing).error);

    // Root ignores permission bits, so the locked file would open; the missing-file check above
    // has already run by this point.
    if (geteuid() == 0)
        GTEST_SKIP() << "root reads a file of mode 000";
    const QString locked = write("locked.bmp", qtImageBytes(flatImage(8, 8, colour), "bmp"));
    ASSERT_EQ(0, chmod(locked.toLocal8Bit().constData(), 0));
    EXPECT_EQ(QStringLiteral("ファイル %1 は開けません").arg(locked), loadPicture(locked).error);
}

// A pipe named like a picture would keep the program waiting for a writer
// that never comes.
TEST_F(PictureLoaderTest, PipeNamedLikeAPictureCannotBeOpenedAndDoesNotWait) {
    const QString pipe = path("pipe.jpg");
    const QByteArray pipeName = pipe.toLocal8Bit();
    ASSERT_EQ(0, mkfifo(pipeName.constData(), 0600));
    // Loading runs on its own thread, so a hang shows as a five-second timeout instead of stopping
    // the suite.
    auto loading = std::async(std::launch::async, [&] { return loadPicture(pipe); });
    const bool answered = loading.wait_for(std::chrono::seconds(5)) == std::future_status::ready;
    if (!answered)
        close(open(pipeName.constData(), O_WRONLY | O_NONBLOCK)); // lets a waiting reader go
    EXPECT_TRUE(answered);
    // get() waits for the loading thread; without the writer opened above it could wait for ever.
    EXPECT_EQ(QStringLiteral("ファイル %1 は開けません").arg(pipe), loading.get().error);
}

// A few bytes declaring an enormous picture must be refused before anything
// is decoded, without taking the memory it declares.
TEST_F(PictureLoaderTest, HugeDeclaredSizesAreRefusedQuickly) {
    QByteArray jpeg = jpegBytes(flatImage(16, 16, colour), JpegKind::baseline);
    // The bytes 0xFF 0xC0 start a baseline frame header. Two length bytes and one precision byte
    // follow, then the height and width at frame + 5, and both are replaced here.
    const qsizetype frame = jpeg.indexOf("\xff\xc0");
    jpeg.replace(frame + 5, 4, QByteArray("\xfe\xfe\xfe\xfe", 4)); // 65278 × 65278
    QByteArray bitmap = qtImageBytes(flatImage(16, 16, colour), "bmp");
    // In a BMP, offsets 18 and 22 hold the width and height in the info header that follows the
    // 14-byte file header; here they become 2^30 by 2^30.
    putU32(bitmap, 18, 1u << 30);
    putU32(bitmap, 22, 1u << 30);
    QByteArray icon = qtImageBytes(flatImage(16, 16, colour), "ico");
    // An icon's 6-byte header and one 16-byte directory entry put its bitmap header at 22. Width
    // and height follow at +4 and +8, and the height counts image and mask rows together.
    putU32(icon, 22 + 4, 1u << 20);
    putU32(icon, 22 + 8, 1u << 21);
    const struct {
        const char* name;
        QByteArray bytes;
        QString message;
    } cases[] = {
        {"huge.jpg", jpeg, QStringLiteral("JPEG エラー #41")},
        {"huge.bmp", bitmap, QStringLiteral("ビットマップイメージが不正です")},
        {"huge.ico", icon, QStringLiteral("アイコンイメージが不正です")},
    };
    for (const auto& c : cases) {
        const QString file = write(c.name, c.bytes);
        EXPECT_EQ(c.message, loadPicture(file, {118, 158}).error) << c.name;
    }
}

// A file larger than any picture the program takes is refused as damaged
// before it is read into memory.
TEST_F(PictureLoaderTest, FileLargerThanAnyPictureIsRefusedUnread) {
    const struct {
        const char* name;
        QString message;
    } cases[] = {
        {"large.jpg", QStringLiteral("JPEG エラー #41")},
        {"large.bmp", QStringLiteral("ビットマップイメージが不正です")},
        {"large.ico", QStringLiteral("アイコンイメージが不正です")},
        {"large.emf", QStringLiteral("メタファイルが不正です")},
        {"large.wmf", QStringLiteral("メタファイルが不正です")},
    };
    for (const auto& c : cases) {
        QFile file(path(c.name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // One byte over pictureFileLimit; each extension keeps its own damaged-file message, and
        // the two metafile kinds share one.
        ASSERT_TRUE(file.resize(pictureFileLimit + 1)); // sparse: takes no room on disk
        file.close();
        EXPECT_EQ(c.message, loadPicture(file.fileName()).error) << c.name;
    }
}

} // namespace
