/*
 * Tests writeInventoryPdf directly, without the window. Cards are built in memory, written into a
 * temporary folder, and the PDF is read back through PdfTools for its page count, page texts and
 * placed images. The writer returns an empty QString on success and an error message otherwise,
 * which most tests assert first. The picture tests go through the shared ThumbnailCache, with
 * HeldDecodes counting the decodes started. The failure tests use a missing folder, or
 * FileSizeLimit to make writes stop part-way.
 */
#include "ui/exports/InventoryPdf.h"
#include "core/CardList.h"
#include "tests/support/PictureSamples.h"
#include "tests/ui/HeldDecodes.h"
#include "tests/ui/PdfTools.h"
#include "tests/ui/PictureFiles.h"
#include "tests/ui/WindowFixture.h"
#include "ui/encoding/Cp932.h"
#include "ui/picture/ThumbnailCache.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>

namespace {

// A fixed header keeps the printed date and user line the same on every run.
const InventoryHeader header{QDate(2026, 3, 7), QStringLiteral("山田花子")};

// Numbers are zero-padded to three digits, so 7 gives "衣類007". Because no name is then contained
// in another, a search for card 1 cannot also match card 10.
QString numberedName(int number) {
    return QStringLiteral("衣類%1").arg(number, 3, 10, QLatin1Char('0'));
}

// Names are stored in CP932, and value() takes for granted that every generated name converts.
CardList numberedCards(int count) {
    CardList cards;
    for (int number = 1; number <= count; ++number) {
        auto card = std::make_shared<TCard>();
        card->Name = toCp932(numberedName(number)).value();
        cards.append(std::move(card));
    }
    return cards;
}

// The temporary folder and everything in it are removed after each test. filesInFolder lists only
// files, which lets a test prove that no stray file was left.
class InventoryPdf : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir_.isValid()); }
    QString file(const QString& name) const { return dir_.filePath(name); }
    QStringList filesInFolder() const { return QDir(dir_.path()).entryList(QDir::Files); }

    QTemporaryDir dir_;
};

struct PagingCase {
    const char* what;
    int cards;
    int pages;
};

// Every page holds the same number of rows, the last one what is left, and
// each card stands on the page its place in the list gives it.
TEST_F(InventoryPdf, PagesHoldAFixedNumberOfRowsInTheListsOrder) {
    // The expected page count is the number of cards divided by rows, rounded up, but at least one
    // page. For example, with 30 rows, 200 cards give (200 + 29) / 30 = 7 pages. With 0 cards
    // there is still one page, carrying the header over an empty table.
    constexpr int rows = inventoryRowsPerPage;
    const PagingCase cases[] = {
        {"no card: the header over an empty table", 0, 1},
        {"one card", 1, 1},
        {"a page just full", rows, 1},
        {"one card over a full page", rows + 1, 2},
        {"two hundred cards", 200, (200 + rows - 1) / rows},
    };
    for (const PagingCase& c : cases) {
        // Every case writes to the same path, so each write replaces the PDF of the case before
        // it.
        const QString path = file(QStringLiteral("paging.pdf"));
        ASSERT_EQ(writeInventoryPdf(path, numberedCards(c.cards), header), QString()) << c.what;
        // inventoryPageCount must agree with the pages that were actually written.
        EXPECT_EQ(inventoryPageCount(c.cards), c.pages) << c.what;
        ASSERT_EQ(pdfPageCount(path), c.pages) << c.what;
        const QStringList pages = pdfPageTexts(path);
        ASSERT_EQ(pages.size(), c.pages) << c.what;
        for (int number = 1; number <= c.cards; ++number) {
            // Card n belongs on zero-based page (n - 1) / rows. With 30 rows, card 31 gives 30 /
            // 30 = 1, which is the second page.
            const int page = (number - 1) / rows;
            EXPECT_TRUE(pages[page].contains(numberedName(number)))
                << c.what << ": " << numberedName(number).toStdString() << " on page " << page + 1;
        }
    }
}

TEST_F(InventoryPdf, EveryPageRepeatsTheHeaderAndTheHeadingsAndIsNumbered) {
    const QString path = file(QStringLiteral("headed.pdf"));
    // Twice the rows plus one card forces three pages, with the last holding a single row.
    ASSERT_EQ(writeInventoryPdf(path, numberedCards(inventoryRowsPerPage * 2 + 1), header),
              QString());
    const QStringList pages = pdfPageTexts(path);
    ASSERT_EQ(pages.size(), 3);
    for (int page = 0; page < pages.size(); ++page) {
        for (const char* shown : {"衣類目録", "2026年3月7日", "使用者：山田花子", "品名", "種別",
                                  "季節", "保管場所", "ステータス", "価格", "写真"})
            EXPECT_TRUE(pages[page].contains(QString::fromUtf8(shown)))
                << shown << " on page " << page + 1;
        // pdftotext drops the narrow gaps around the slash.
        EXPECT_TRUE(QString(pages[page])
                        .remove(QLatin1Char(' '))
                        .contains(QStringLiteral("%1/3").arg(page + 1)))
            << "page " << page + 1;
    }
}

TEST_F(InventoryPdf, RowsShowTheCardsNameKindSeasonStorageStatusAndPrice) {
    auto card = std::make_shared<TCard>();
    card->Name = sj("ウールのコート");
    card->Kind = sj("コート");
    card->Season = sj("冬");
    card->Storage = sj("押入れ上段");
    card->Status = sj("保管中");
    // Price is plain ASCII and is stored without conversion. Brand is filled in only to show that
    // columns outside the table are not printed.
    card->Price = "39800";
    card->Brand = sj("見せないブランド");
    CardList cards;
    cards.append(card);
    const QString path = file(QStringLiteral("row.pdf"));
    ASSERT_EQ(writeInventoryPdf(path, cards, header), QString());
    const QString text = pdfPageTexts(path).join(QString());
    for (const char* shown : {"ウールのコート", "コート", "冬", "押入れ上段", "保管中", "39800"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(shown))) << shown;
    EXPECT_FALSE(text.contains(QStringLiteral("見せないブランド")));
}

// Thumbnails are placed at a resolution fit for print and keep the picture's
// proportions; a card whose picture cannot be shown just has an empty cell.
TEST_F(InventoryPdf, PicturesBecomeSharpThumbnailsAndUnreadableOnesLeaveTheCellEmpty) {
    // Four files are written: a 400x300 JPEG under a Japanese name, a 200x400 bitmap, a damaged
    // bitmap and a non-picture. Only the JPEG and the tall bitmap can become images, so two images
    // are expected, in row order.
    QFile jpeg(file(QStringLiteral("横長の写真.jpg")));
    ASSERT_TRUE(jpeg.open(QIODevice::WriteOnly));
    jpeg.write(jpegBytes(flatImage(400, 300, Qt::darkCyan), JpegKind::baseline));
    jpeg.close();
    writeQuarteredBitmap(file(QStringLiteral("tall.bmp")), {200, 400});
    writeDamagedBitmap(file(QStringLiteral("broken.bmp")));
    writeNonPicture(file(QStringLiteral("photo.gif")));
    struct Row {
        const char* what;
        QString picture;
    };
    const Row rows[] = {
        {"a JPEG with a Japanese name", file(QStringLiteral("横長の写真.jpg"))},
        {"no picture named", {}},
        {"a file that is gone", file(QStringLiteral("gone.jpg"))},
        {"a damaged bitmap", file(QStringLiteral("broken.bmp"))},
        {"an unsupported format", file(QStringLiteral("photo.gif"))},
        {"a tall bitmap", file(QStringLiteral("tall.bmp"))},
    };
    CardList cards;
    for (const Row& row : rows) {
        auto card = std::make_shared<TCard>();
        card->Name = row.what;
        // The picture path is stored in CP932 like the other text fields. The empty QString of "no
        // picture named" gives an empty path.
        card->ImageFile = toCp932(row.picture).value();
        cards.append(std::move(card));
    }
    const QString path = file(QStringLiteral("pictures.pdf"));
    ASSERT_EQ(writeInventoryPdf(path, cards, header), QString());

    // The last row, placed after the unreadable pictures, must still be printed.
    EXPECT_TRUE(pdfPageTexts(path).join(QString()).contains(QStringLiteral("a tall bitmap")));
    const std::vector<PdfImage> images = pdfImages(path);
    ASSERT_EQ(images.size(), 2u);
    const double wideRatio = 400.0 / 300.0;
    const double tallRatio = 200.0 / 400.0;
    // Each placed image must keep its source's width-to-height ratio within 0.02, and be at least
    // 250 pixels per inch along each axis at the size it is placed.
    EXPECT_NEAR(double(images[0].width) / images[0].height, wideRatio, 0.02);
    EXPECT_NEAR(double(images[1].width) / images[1].height, tallRatio, 0.02);
    for (const PdfImage& image : images) {
        EXPECT_EQ(image.page, 1);
        EXPECT_GE(image.xPpi, 250);
        EXPECT_GE(image.yPpi, 250);
    }
}

// A later inventory takes its thumbnails from the shared cache, as the
// gallery does, unless the picture changed since.
TEST_F(InventoryPdf, ALaterInventoryReadsTheCachedThumbnailUntilThePictureChanges) {
    // The cache root must lie outside the home folder, so the test never reads or fills the user's
    // real thumbnails.
    ASSERT_FALSE(ThumbnailCache::defaultThumbnailRoot().startsWith(QDir::homePath()))
        << "the tests keep away from the user's own thumbnails";
    const QString picture = file(QStringLiteral("コート.bmp"));
    writeQuarteredBitmap(picture, {400, 300});
    auto card = std::make_shared<TCard>();
    card->ImageFile = toCp932(picture).value();
    CardList cards;
    cards.append(card);
    const QString path = file(QStringLiteral("cached.pdf"));
    // HeldDecodes records the picture decodes started while it exists.
    const HeldDecodes counted;

    // Two writes that give the same image but only one decode show that the second thumbnail came
    // from the cache.
    for (const char* when : {"first", "second"}) {
        ASSERT_EQ(writeInventoryPdf(path, cards, header), QString()) << when;
        const std::vector<PdfImage> images = pdfImages(path);
        ASSERT_EQ(images.size(), 1u) << when;
        EXPECT_NEAR(double(images[0].width) / images[0].height, 400.0 / 300.0, 0.02) << when;
        EXPECT_GE(images[0].xPpi, 250) << when;
    }
    EXPECT_EQ(counted.started().size(), 1);

    QFile changed(picture);
    ASSERT_TRUE(changed.open(QIODevice::ReadWrite));
    // setFileTime works only on an open file. Moving the modification time 60 seconds ahead makes
    // the picture look changed, so the next write decodes it again and the count goes to 2.
    changed.setFileTime(QDateTime::currentDateTime().addSecs(60),
                        QFileDevice::FileModificationTime);
    changed.close();
    ASSERT_EQ(writeInventoryPdf(path, cards, header), QString());
    EXPECT_EQ(counted.started().size(), 2);
}

// A file-size limit makes the writes fail part-way, as a full disk does.
class FileSizeLimit {
public:
    // Lowers the soft file-size limit and ignores SIGXFSZ, so a write past the limit fails instead
    // of the signal ending the process. The destructor restores both the limit and the previous
    // handler. Copying is deleted so the restore happens exactly once.
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &before_);
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        // The hard limit is kept as it was, because an unprivileged process cannot raise a lowered
        // hard limit again.
        const rlimit small{bytes, before_.rlim_max};
        EXPECT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &before_);
        std::signal(SIGXFSZ, previousHandler_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit before_{};
    void (*previousHandler_)(int) = nullptr;
};

TEST_F(InventoryPdf, AFailedWriteIsReportedAndLeavesNoFileBehind) {
    const QString missingFolder = file(QStringLiteral("missing/inventory.pdf"));
    const QString error = writeInventoryPdf(missingFolder, numberedCards(3), header);
    EXPECT_TRUE(
        error.startsWith(QStringLiteral("一覧を %1 に書き出せませんでした：").arg(missingFolder)))
        << error.toStdString();
    EXPECT_FALSE(QFile::exists(missingFolder));
    // The failed write must leave no partial or temporary file anywhere in the folder.
    EXPECT_TRUE(filesInFolder().isEmpty());
}

TEST_F(InventoryPdf, AWriteCutShortKeepsTheEarlierFileWhole) {
    const QString path = file(QStringLiteral("inventory.pdf"));
    ASSERT_EQ(writeInventoryPdf(path, numberedCards(1), header), QString());
    QFile earlier(path);
    ASSERT_TRUE(earlier.open(QIODevice::ReadOnly));
    const QByteArray earlierBytes = earlier.readAll();
    earlier.close();

    QString error;
    {
        // 4096 bytes is far less than 200 cards need, so the write fails part-way. The block ends
        // the limit before the file is read back.
        const FileSizeLimit limit(4096);
        error = writeInventoryPdf(path, numberedCards(200), header);
    }
    EXPECT_FALSE(error.isEmpty());
    // Only the earlier file remains, and its bytes are unchanged, so the failed write was never
    // placed over it.
    EXPECT_EQ(filesInFolder(), QStringList{QStringLiteral("inventory.pdf")});
    ASSERT_TRUE(earlier.open(QIODevice::ReadOnly));
    EXPECT_EQ(earlier.readAll(), earlierBytes);
}

} // namespace
