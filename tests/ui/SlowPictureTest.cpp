/*
 * Checks that pictures decoded on worker threads never show a stale or late result: when paging,
 * when the card page is shown again, when a decode is given up, when a picture is chosen for one
 * card while paging, in the preview, and for inventory thumbnails. HeldDecodes keeps decodes of
 * one named file waiting until release() and records which files started. waitForPictures and
 * letLateResultsArrive then let pending work finish and any late result be dropped.
 * setPictureGiveUpTimeForTests shortens the give-up time to 200 ms.
 */
#include "tests/ui/HeldDecodes.h"
#include "tests/ui/PictureFixture.h"

#include "ui/cardpage/PicturePreview.h"
#include "ui/common/PictureRequests.h"
#include "ui/exports/InventoryThumbnail.h"
#include "ui/platform/FileDialogSeam.h"

#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

namespace {

using namespace std::chrono_literals;

// Time enough for a released decode of a small file to finish and to post
// what it found; whatever it posted must have been dropped by then.
void letLateResultsArrive() {
    // A fixed wait: whatever a released decode posts within 300 ms is seen by the checks that
    // follow, and anything later is not.
    QTest::qWait(300);
}

using SlowPicture = PictureFixture;

TEST_F(SlowPicture, PagingShowsTheNextCardAtOnceAndDropsTheOlderPicture) {
    writeQuarteredBitmap(picture(QStringLiteral("good.bmp")), {20, 30});
    // Were its late result taken, the page would report the damage.
    writeDamagedBitmap(picture(QStringLiteral("slow.bmp")));
    writeQuarteredBitmap(picture(QStringLiteral("third.bmp")), {30, 20});
    TForm1& form = openCardsNaming(
        {QStringLiteral("good.bmp"), QStringLiteral("slow.bmp"), QStringLiteral("third.bmp")});
    auto* Image1 = control<QLabel>(form, "Image1");
    auto* btnGoNext = control<QToolButton>(form, "btnGoNext");
    ASSERT_TRUE(Image1->isVisible());
    // The hold is set after the first card's picture is shown, so only slow.bmp, on the second
    // card, is kept waiting.
    HeldDecodes held(QStringLiteral("slow.bmp"));

    QTest::mouseClick(btnGoNext, Qt::LeftButton);
    // The second card's counter, name and label change at once although its picture is still held.
    EXPECT_EQ(control<QLabel>(form, "pnlNodeCnt")->text(), QStringLiteral("2 / 3"));
    EXPECT_EQ(control<QLineEdit>(form, "editName")->text(), QStringLiteral("カード2"));
    EXPECT_EQ(control<QLabel>(form, "Panel3")->text(), QStringLiteral("画像の指定なし"));
    EXPECT_FALSE(Image1->isVisible()) << "the first card's picture stayed on the second";

    QTest::mouseClick(btnGoNext, Qt::LeftButton);
    waitForPictures();
    ASSERT_TRUE(Image1->isVisible());
    // cacheKey identifies this exact pixmap, so the check after release shows the late result did
    // not replace it.
    const qint64 thirdPicture = Image1->pixmap().cacheKey();

    // Releasing lets slow.bmp's decode finish after the third card is already shown.
    held.release();
    letLateResultsArrive();
    EXPECT_TRUE(Image1->isVisible());
    EXPECT_EQ(Image1->pixmap().cacheKey(), thirdPicture);
    EXPECT_EQ(control<QLabel>(form, "pnlNodeCnt")->text(), QStringLiteral("3 / 3"));
    EXPECT_TRUE(takeMessages().empty());
}

// Coming back to the card page shows the same card again: its picture stays
// while it is read afresh, and goes if the file can no longer be read.
TEST_F(SlowPicture, TheSameCardShownAgainKeepsItsPictureWhileItIsReadAfresh) {
    const QString file = picture(QStringLiteral("good.bmp"));
    writeQuarteredBitmap(file, {20, 30});
    TForm1& form = openCardsNaming({QStringLiteral("good.bmp")});
    auto* Image1 = control<QLabel>(form, "Image1");
    auto* pgMain = control<QTabWidget>(form, "pgMain");
    ASSERT_TRUE(Image1->isVisible());

    // Going to page 1 and back shows the same card again, which starts a fresh read while the
    // picture stays.
    pgMain->setCurrentIndex(1);
    pgMain->setCurrentIndex(0);
    EXPECT_TRUE(Image1->isVisible());
    waitForPictures();
    EXPECT_TRUE(Image1->isVisible());
    EXPECT_TRUE(takeMessages().empty());

    // The file now fails to decode, so the next revisit hides the picture and reports it once.
    writeDamagedBitmap(file);
    pgMain->setCurrentIndex(1);
    pgMain->setCurrentIndex(0);
    waitForPictures();
    EXPECT_FALSE(Image1->isVisible());
    const auto messages = takeMessages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, QStringLiteral("ビットマップイメージが不正です."));
}

TEST_F(SlowPicture, APictureThatTakesTooLongIsGivenUpWithAMessageAndItsLateResultDropped) {
    writeQuarteredBitmap(picture(QStringLiteral("good.bmp")), {20, 30});
    writeQuarteredBitmap(picture(QStringLiteral("slow.bmp")), {20, 30});
    TForm1& form = openCardsNaming({QStringLiteral("good.bmp"), QStringLiteral("slow.bmp")});
    auto* Image1 = control<QLabel>(form, "Image1");
    // Shortens the give-up time so the timeout comes 200 ms after the click instead of waiting on
    // the held decode.
    setPictureGiveUpTimeForTests(200ms);
    HeldDecodes held(QStringLiteral("slow.bmp"));

    QTest::mouseClick(control<QToolButton>(form, "btnGoNext"), Qt::LeftButton);
    // Right after the click the give-up time has not passed, so there is no message yet.
    EXPECT_TRUE(takeMessages().empty());
    waitForPictures();
    const auto messages = takeMessages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].type, MsgType::error);
    EXPECT_TRUE(messages[0].text.contains(QStringLiteral("時間がかかりすぎる")))
        << messages[0].text.toStdString();
    EXPECT_TRUE(messages[0].text.contains(QStringLiteral("slow.bmp")))
        << messages[0].text.toStdString();
    EXPECT_FALSE(Image1->isVisible());

    held.release();
    letLateResultsArrive();
    EXPECT_FALSE(Image1->isVisible());
    EXPECT_TRUE(takeMessages().empty());
    // Giving up on the decode keeps the file named on the second card.
    EXPECT_EQ(card(1).ImageFile, toCp932(picture(QStringLiteral("slow.bmp"))).value());
}

TEST_F(SlowPicture, APictureChosenForOneCardIsNeverSetOnTheCardPagedTo) {
    const QString slow = picture(QStringLiteral("slow.bmp"));
    writeQuarteredBitmap(slow, {20, 30});
    TForm1& form = openCardsNaming({QString(), QString()});
    auto* Image1 = control<QLabel>(form, "Image1");
    HeldDecodes held(QStringLiteral("slow.bmp"));

    // The next file dialog answers slow.bmp; that picture's decode is held while the click on
    // btnGoNext pages to the second card.
    FileDialogSeam::setNextAnswer(slow, 1);
    QTest::mouseClick(control<QPushButton>(form, "btnReadImage"), Qt::LeftButton);
    QTest::mouseClick(control<QToolButton>(form, "btnGoNext"), Qt::LeftButton);
    held.release();
    waitForPictures();
    letLateResultsArrive();

    // The choice made for the first card is dropped entirely: neither card names the file after
    // the decode finishes.
    EXPECT_EQ(card(0).ImageFile, "");
    EXPECT_EQ(card(1).ImageFile, "");
    EXPECT_FALSE(Image1->isVisible());
    EXPECT_EQ(control<QLabel>(form, "pnlNodeCnt")->text(), QStringLiteral("2 / 2"));
    EXPECT_TRUE(takeMessages().empty());
}

TEST_F(SlowPicture, ThePreviewShowsTheFileChosenLastWhicheverDecodeEndsFirst) {
    writeQuarteredBitmap(picture(QStringLiteral("slow.bmp")), {20, 30});
    writeQuarteredBitmap(picture(QStringLiteral("good.bmp")), {30, 20});
    PicturePreview preview;
    auto* shown = preview.findChild<QLabel*>(QStringLiteral("picturePreview"));
    ASSERT_NE(shown, nullptr);
    HeldDecodes held(QStringLiteral("slow.bmp"));

    // slow.bmp is asked for first and held, good.bmp second, so good.bmp's decode ends first.
    preview.showPictureOf(picture(QStringLiteral("slow.bmp")));
    preview.showPictureOf(picture(QStringLiteral("good.bmp")));
    waitForPictures();
    ASSERT_FALSE(shown->pixmap().isNull());
    const qint64 goodPicture = shown->pixmap().cacheKey();
    // Wider than tall, fitted with its proportions kept.
    EXPECT_GT(shown->pixmap().width(), shown->pixmap().height());

    // slow.bmp's result, arriving after good.bmp's, must neither replace the shown pixmap nor set
    // text.
    held.release();
    letLateResultsArrive();
    EXPECT_EQ(shown->pixmap().cacheKey(), goodPicture);
    EXPECT_TRUE(shown->text().isEmpty());
}

// With both threads held, a request that a newer one replaced before its
// turn came is never decoded at all.
TEST_F(SlowPicture, ARequestReplacedBeforeItsTurnIsNeverDecoded) {
    for (const char* name : {"slow.bmp", "replaced.bmp", "good.bmp"})
        writeQuarteredBitmap(picture(QString::fromLatin1(name)), {20, 30});
    HeldDecodes held(QStringLiteral("slow.bmp"));
    PicturePreview first;
    PicturePreview second;
    first.showPictureOf(picture(QStringLiteral("slow.bmp")));
    second.showPictureOf(picture(QStringLiteral("slow.bmp")));
    // Two held decodes of slow.bmp have started, so third's two requests wait behind them.
    ASSERT_TRUE(QTest::qWaitFor([&] { return held.started().size() == 2; }));
    PicturePreview third;
    third.showPictureOf(picture(QStringLiteral("replaced.bmp")));
    third.showPictureOf(picture(QStringLiteral("good.bmp")));

    held.release();
    waitForPictures();
    EXPECT_FALSE(third.findChild<QLabel*>(QStringLiteral("picturePreview"))->pixmap().isNull());
    // After release only good.bmp is decoded for third; replaced.bmp, replaced while it waited,
    // never starts.
    EXPECT_EQ(held.started().count(QStringLiteral("good.bmp")), 1);
    EXPECT_EQ(held.started().count(QStringLiteral("replaced.bmp")), 0);
}

TEST_F(SlowPicture, APreviewThatTakesTooLongSaysSoQuietly) {
    writeQuarteredBitmap(picture(QStringLiteral("slow.bmp")), {20, 30});
    setPictureGiveUpTimeForTests(200ms);
    HeldDecodes held(QStringLiteral("slow.bmp"));
    PicturePreview preview;
    auto* shown = preview.findChild<QLabel*>(QStringLiteral("picturePreview"));
    ASSERT_NE(shown, nullptr);

    preview.showPictureOf(picture(QStringLiteral("slow.bmp")));
    waitForPictures();
    // The preview gives up with an empty pixmap and a text, and shows no message box.
    EXPECT_TRUE(shown->pixmap().isNull());
    EXPECT_TRUE(shown->text().contains(QStringLiteral("時間がかかりすぎる")))
        << shown->text().toStdString();
    EXPECT_TRUE(takeMessages().empty());
}

// The inventory is written under a wait cursor; a picture that never ends
// leaves its cell empty rather than the inventory unwritten.
TEST_F(SlowPicture, AThumbnailThatTakesTooLongLeavesItsCellEmpty) {
    writeQuarteredBitmap(picture(QStringLiteral("slow.bmp")), {20, 30});
    writeQuarteredBitmap(picture(QStringLiteral("good.bmp")), {20, 30});
    setPictureGiveUpTimeForTests(200ms);
    HeldDecodes held(QStringLiteral("slow.bmp"));

    // inventoryThumbnail gives up on the held file after 200 ms and returns a null image, while
    // the other file still yields one.
    EXPECT_TRUE(inventoryThumbnail(picture(QStringLiteral("slow.bmp")), {40, 40}).isNull());
    EXPECT_FALSE(inventoryThumbnail(picture(QStringLiteral("good.bmp")), {40, 40}).isNull());
}

} // namespace
