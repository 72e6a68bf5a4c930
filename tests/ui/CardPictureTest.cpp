/*
 * Tests how the card page shows each card's picture file. It covers good bitmaps, missing,
 * unreadable and unsupported files, letterboxing, re-decoding at a larger size and transparency.
 * Each test writes sample files into the picture folder, opens a window with one card per named
 * file, then pages with Next. waitForPictures is called before each check so the shown image
 * reflects the decode for that card. Error boxes come through takeMessages or a MessageBoxSeam
 * handler that records the page state at the moment the box appears.
 */
#include "tests/ui/PictureFixture.h"

#include "tests/support/PictureSamples.h"
#include "ui/common/PictureRequests.h"

#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMutex>
#include <QPainter>
#include <QPixmap>
#include <QSlider>
#include <QTableView>
#include <QTest>
#include <QToolButton>

#include <vector>

namespace {

using CardPicture = PictureFixture;

// One card of the paging test, with its file name, whether Image1 must show and the error box
// text, if any.
struct PictureCase {
    const char* what;
    QString fileName; // in the picture folder; empty when the card names none
    bool shown;
    QString errorBox; // empty when no box is expected
};

TEST_F(CardPicture, PagingShowsEachCardsPictureOrTheGreyPanel) {
    const PictureCase cases[] = {
        {"a bitmap", QStringLiteral("good.bmp"), true, {}},
        {"no picture named", {}, false, {}},
        {"a deleted file", QStringLiteral("gone.bmp"), false, {}},
        {"a folder named like a picture", QStringLiteral("folder.bmp"), false, {}},
        {"an upper-case extension", QStringLiteral("PHOTO.BMP"), true, {}},
        {"an unsupported format", QStringLiteral("photo.gif"), false,
         QStringLiteral("拡張子 .gif の画像形式は処理できません.")},
        {"a damaged bitmap", QStringLiteral("broken.bmp"), false,
         QStringLiteral("ビットマップイメージが不正です.")},
    };
    // gone.bmp is written and then removed, and folder.bmp is a directory, so both names point at
    // no readable picture.
    writeQuarteredBitmap(picture(QStringLiteral("good.bmp")), {20, 30});
    writeQuarteredBitmap(picture(QStringLiteral("gone.bmp")), {20, 30});
    QFile::remove(picture(QStringLiteral("gone.bmp")));
    ASSERT_TRUE(QDir().mkdir(picture(QStringLiteral("folder.bmp"))));
    writeQuarteredBitmap(picture(QStringLiteral("PHOTO.BMP")), {30, 20});
    writeNonPicture(picture(QStringLiteral("photo.gif")));
    writeDamagedBitmap(picture(QStringLiteral("broken.bmp")));
    // Cards are named in case order, so the card at position at belongs to cases[at].
    TForm1& form =
        openCardsNaming({cases[0].fileName, cases[1].fileName, cases[2].fileName, cases[3].fileName,
                         cases[4].fileName, cases[5].fileName, cases[6].fileName});
    auto* Image1 = control<QLabel>(form, "Image1");
    auto* Panel3 = control<QLabel>(form, "Panel3");
    const int count = static_cast<int>(std::size(cases));

    for (int at = 0; at < count; ++at) {
        const PictureCase& c = cases[at];
        if (at > 0)
            QTest::mouseClick(control<QToolButton>(form, "btnGoNext"), Qt::LeftButton);
        // Each card's decode is awaited before reading messages or visibility.
        waitForPictures();
        const auto messages = takeMessages();
        if (c.errorBox.isEmpty()) {
            EXPECT_TRUE(messages.empty()) << c.what;
        } else {
            ASSERT_EQ(messages.size(), 1u) << c.what;
            EXPECT_EQ(messages[0].type, MsgType::error) << c.what;
            EXPECT_EQ(messages[0].text, c.errorBox) << c.what;
        }
        EXPECT_EQ(Image1->isVisible(), c.shown) << c.what;
        if (c.shown) {
            EXPECT_FALSE(Image1->pixmap().isNull()) << c.what;
        }
        // Panel3 stays visible in every case; only Image1 is shown or hidden over it.
        EXPECT_TRUE(Panel3->isVisible()) << c.what;
        EXPECT_EQ(control<QLabel>(form, "pnlNodeCnt")->text(),
                  QStringLiteral("%1 / %2").arg(at + 1).arg(count))
            << c.what;
    }
    // The store-back of every card on the way left the names it had.
    for (int at = 0; at < count; ++at) {
        // A card's stored name is the full path as CP932 bytes, or empty when none was named;
        // paging must leave it unchanged even after an error.
        const std::string named = cases[at].fileName.isEmpty()
                                      ? std::string()
                                      : toCp932(picture(cases[at].fileName)).value();
        EXPECT_EQ(card(at).ImageFile, named) << cases[at].what;
    }
}

// What the page showed while the error box was up.
struct PageUnderBox {
    QString counter;
    QString name;
    int trackBar = -1;
    bool pictureShown = true;
};

TEST_F(CardPicture, ADamagedPictureIsReportedOverItsWholeCardAndTheStoreBackGoesThere) {
    writeQuarteredBitmap(picture(QStringLiteral("good.bmp")), {20, 30});
    writeDamagedBitmap(picture(QStringLiteral("broken.bmp")));
    TForm1& form = openCardsNaming(
        {QStringLiteral("good.bmp"), QStringLiteral("broken.bmp"), QStringLiteral("good.bmp")});
    auto* editName = control<QLineEdit>(form, "editName");
    auto* Image1 = control<QLabel>(form, "Image1");
    std::vector<PageUnderBox> seen;
    // The handler runs while the box is up, so it records the counter, name, slider and picture as
    // the user sees them behind the box, and answers OK.
    MessageBoxSeam::setHandler([&](const MessageRequest& request) {
        EXPECT_EQ(request.text, QStringLiteral("ビットマップイメージが不正です."));
        seen.push_back({control<QLabel>(form, "pnlNodeCnt")->text(), editName->text(),
                        control<QSlider>(form, "TrackBar1")->value(), Image1->isVisible()});
        return mrOk;
    });

    // Card 1's edit must already be stored and in the list when the box for card 2 appears.
    editName->setText(QStringLiteral("一枚目"));
    QTest::mouseClick(control<QToolButton>(form, "btnGoNext"), Qt::LeftButton);
    waitForPictures();
    ASSERT_EQ(seen.size(), 1u);
    // The box is shown with card 2 fully on the page: counter 2 / 3, its own name, slider 1 and no
    // picture.
    EXPECT_EQ(seen[0].counter, QStringLiteral("2 / 3"));
    EXPECT_EQ(seen[0].name, QStringLiteral("カード2"));
    EXPECT_EQ(seen[0].trackBar, 1);
    EXPECT_FALSE(seen[0].pictureShown);
    EXPECT_EQ(form.catalogue().currentIndex, 1);
    // The list was rebuilt after the first card took its edit.
    const auto* list = control<QTableView>(form, "gridList")->model();
    EXPECT_EQ(list->data(list->index(0, 1)).toString(), QStringLiteral("一枚目"));

    // Leaving card 2 for card 3 stores card 2's edit; card 3's good picture raises no box.
    editName->setText(QStringLiteral("二枚目"));
    QTest::mouseClick(control<QToolButton>(form, "btnGoNext"), Qt::LeftButton);
    waitForPictures();
    EXPECT_EQ(seen.size(), 1u);
    EXPECT_TRUE(Image1->isVisible());
    EXPECT_EQ(fromCp932(card(0).Name), QStringLiteral("一枚目"));
    EXPECT_EQ(fromCp932(card(1).Name), QStringLiteral("二枚目"));
    EXPECT_EQ(fromCp932(card(2).Name), QStringLiteral("カード3"));
    // The damaged file's path stays on card 2 after its store-back.
    EXPECT_EQ(card(1).ImageFile, toCp932(picture(QStringLiteral("broken.bmp"))).value());

    // Going back to card 2 raises the box again, now over the name stored for it.
    QTest::mouseClick(control<QToolButton>(form, "btnGoPrev"), Qt::LeftButton);
    waitForPictures();
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[1].counter, QStringLiteral("2 / 3"));
    EXPECT_EQ(seen[1].name, QStringLiteral("二枚目"));
    EXPECT_FALSE(seen[1].pictureShown);
    EXPECT_EQ(fromCp932(card(2).Name), QStringLiteral("カード3"));
}

struct ColourAt {
    QPoint at;
    QColor colour;
};

struct LetterboxCase {
    const char* what;
    QSize size;
    std::vector<ColourAt> samples; // in the 118 x 158 area
};

// A picture of other proportions than the area's fills it one way and leaves
// bars of the panel's grey the other way, the picture centred between them.
TEST_F(CardPicture, APictureKeepsItsProportionsBetweenBarsOfThePanelsColour) {
    // The grey of Panel3, expected in the bars beside a picture.
    const QColor panel(0x80, 0x80, 0x80);
    const LetterboxCase cases[] = {
        // 118 x 20 shown at y 69 to 88
        {"a wide picture",
         {60, 10},
         {{{59, 10}, panel},
          {{59, 66}, panel},
          {{59, 92}, panel},
          {{59, 150}, panel},
          {{1, 72}, Qt::red},
          {{116, 72}, Qt::green},
          {{1, 85}, Qt::blue},
          {{116, 85}, Qt::yellow}}},
        // 26 x 158 shown at x 46 to 71
        {"a tall picture",
         {10, 60},
         {{{10, 79}, panel},
          {{43, 79}, panel},
          {{75, 79}, panel},
          {{110, 79}, panel},
          {{49, 1}, Qt::red},
          {{68, 1}, Qt::green},
          {{49, 156}, Qt::blue},
          {{68, 156}, Qt::yellow}}},
    };
    writeQuarteredBitmap(picture(QStringLiteral("wide.bmp")), cases[0].size);
    writeQuarteredBitmap(picture(QStringLiteral("tall.bmp")), cases[1].size);
    TForm1& form = openCardsNaming({QStringLiteral("wide.bmp"), QStringLiteral("tall.bmp")});
    auto* Image1 = control<QLabel>(form, "Image1");
    for (const LetterboxCase& c : cases) {
        SCOPED_TRACE(c.what);
        // The first case is shown on opening; each later one needs a Next.
        if (&c != cases)
            QTest::mouseClick(control<QToolButton>(form, "btnGoNext"), Qt::LeftButton);
        waitForPictures();
        ASSERT_TRUE(Image1->isVisible());
        // Samples are taken in the 118 x 158 area, so the label must have that size.
        ASSERT_EQ(Image1->size(), QSize(118, 158));
        const QImage shown = Image1->grab().toImage();
        const qreal ratio = shown.devicePixelRatio();
        for (const ColourAt& sample : c.samples) {
            // grab() returns device pixels, so each logical sample point is scaled by the device
            // pixel ratio before reading.
            const QColor pixel = shown.pixelColor((QPointF(sample.at) * ratio).toPoint());
            EXPECT_EQ(pixel.rgb(), sample.colour.rgb())
                << sample.at.x() << "," << sample.at.y() << " is " << pixel.name().toStdString();
        }
    }
}

struct SharpenCase {
    const char* what;
    QString fileName;
    int decodes; // of the file, once the window has grown
};

// A picture decoded to fit the designed area would look blurred enlarged in
// a much larger window: a picture decoded scaled down is decoded once more
// for the larger area, one decoded whole is not.
TEST_F(CardPicture, AGrownPictureAreaDecodesAScaledDownPictureAgain) {
    QFile jpeg(picture(QStringLiteral("large.jpg")));
    ASSERT_TRUE(jpeg.open(QIODevice::WriteOnly));
    // A 1024 x 1024 JPEG is larger than the area, so it is decoded scaled down; the 60 x 10 bitmap
    // is decoded whole.
    jpeg.write(jpegBytes(flatImage(1024, 1024, Qt::darkCyan), JpegKind::baseline));
    jpeg.close();
    writeQuarteredBitmap(picture(QStringLiteral("small.bmp")), {60, 10});
    const SharpenCase cases[] = {
        {"a large photo decoded scaled down", QStringLiteral("large.jpg"), 2},
        {"a small bitmap decoded whole", QStringLiteral("small.bmp"), 1},
    };
    // The mutex guards the list the decode hook fills, since the test does not assume the hook
    // runs on the GUI thread.
    QMutex decodedLock;
    QStringList decoded;
    setPictureDecodeHookForTests([&](const QString& path) {
        const QMutexLocker locker(&decodedLock);
        decoded.push_back(QFileInfo(path).fileName());
    });
    TForm1& form = openCardsNaming({cases[0].fileName, cases[1].fileName});
    const QSize designed = form.size();
    auto* Image1 = control<QLabel>(form, "Image1");
    for (const SharpenCase& c : cases) {
        SCOPED_TRACE(c.what);
        if (&c != cases)
            QTest::mouseClick(control<QToolButton>(form, "btnGoNext"), Qt::LeftButton);
        waitForPictures();
        // After growing to 2000 x 1500 the large photo is decoded a second time, 2 decodes, while
        // the small bitmap keeps its 1.
        form.resize(2000, 1500);
        QCoreApplication::processEvents();
        waitForPictures();
        const QMutexLocker locker(&decodedLock);
        EXPECT_EQ(decoded.count(c.fileName), c.decodes);
        EXPECT_GT(Image1->width(), 118 * 2);
        const QSize shown = Image1->pixmap().deviceIndependentSize().toSize();
        // The picture fits the grown label in one dimension exactly, as its proportions allow.
        EXPECT_TRUE(shown.width() == Image1->width() || shown.height() == Image1->height());
        // The window returns to its designed size so the next case starts from the designed area.
        form.resize(designed);
        QCoreApplication::processEvents();
    }
    // The hook is cleared before the captured list and mutex go out of scope.
    setPictureDecodeHookForTests({});
}

} // namespace

// A card whose picture file was moved or deleted says so and names the file,
// so the user can look for it; the full path is in the tooltip.
TEST_F(CardPicture, AMissingPictureFileIsNamedOnThePanel) {
    writeQuarteredBitmap(picture(QStringLiteral("good.bmp")), {20, 30});
    // The same missing name appears on cards 1 and 4, with an unnamed card and a shown picture
    // between, to check that paging resets the panel text.
    TForm1& form = openCardsNaming({QStringLiteral("moved away.bmp"), QString(),
                                    QStringLiteral("good.bmp"), QStringLiteral("moved away.bmp")});
    auto* Panel3 = control<QLabel>(form, "Panel3");
    auto* btnGoNext = control<QToolButton>(form, "btnGoNext");
    const QString missing = QStringLiteral("画像ファイルが\n見つかりません\n\nmoved away.bmp");
    const struct {
        const char* what;
        QString text;
        QString tip;
    } pages[] = {
        {"a missing file", missing, picture(QStringLiteral("moved away.bmp"))},
        {"no picture named", QStringLiteral("画像の指定なし"), {}},
        {"a picture shown", QStringLiteral("画像の指定なし"), {}},
        {"a missing file again", missing, picture(QStringLiteral("moved away.bmp"))},
    };
    // Missing files only change the panel text and tooltip; no message box may be raised.
    for (const auto& page : pages) {
        if (&page != pages)
            QTest::mouseClick(btnGoNext, Qt::LeftButton);
        EXPECT_EQ(Panel3->text(), page.text) << page.what;
        EXPECT_EQ(Panel3->toolTip(), page.tip) << page.what;
    }
    EXPECT_TRUE(takeMessages().empty());
}

// Where a picture is transparent the panel beneath shows through.
TEST_F(CardPicture, ATransparentPngShowsThePanelThroughItsClearPart) {
    // A 40 x 40 picture, opaque red on its left half and fully transparent on its right half.
    QImage half(40, 40, QImage::Format_ARGB32);
    half.fill(Qt::transparent);
    QPainter(&half).fillRect(0, 0, 20, 40, QColor(200, 30, 30));
    ASSERT_TRUE(half.save(picture(QStringLiteral("half.png")), "png"));
    TForm1& form = openCardsNaming({QStringLiteral("half.png")});
    auto* Panel3 = control<QLabel>(form, "Panel3");
    ASSERT_TRUE(control<QLabel>(form, "Image1")->isVisible());
    EXPECT_TRUE(takeMessages().empty());

    const QImage seen = Panel3->grab().toImage();
    const int middle = seen.height() / 2;
    // A quarter of the way across the panel shows the red half; three quarters across, the panel's
    // grey shows through the clear half.
    EXPECT_EQ(seen.pixelColor(seen.width() / 4, middle), QColor(200, 30, 30));
    EXPECT_EQ(seen.pixelColor(seen.width() * 3 / 4, middle), QColor(0x80, 0x80, 0x80));
}
