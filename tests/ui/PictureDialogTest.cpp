/*
 * Tests the picture file dialog opened by the card page's read button. It runs first through
 * FileDialogSeam, which records each request and plays back a set answer, and then through a real
 * QFileDialog driven from timers inside its modal loop. The checks cover the filter list, the file
 * and filter the dialog starts from, which answers change the card's picture, and the preview that
 * addPicturePreview puts beside the file list.
 */
#include "tests/ui/PictureFixture.h"

#include "ui/cardpage/PicturePreview.h"
#include "ui/platform/FileDialogSeam.h"

#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

using PictureDialog = PictureFixture;

// Each entry gives its patterns twice: separated by semicolons in the visible text, then by spaces
// in the last parentheses, which is the part a QFileDialog matches files by; the request must
// carry exactly this list in this order.
const QStringList pictureFilters = {
    QStringLiteral(
        "すべての画像 (*.jpg;*.jpeg;*.png;*.webp;*.heic;*.heif;*.avif;*.bmp;*.ico;*.emf;"
        "*.wmf) (*.jpg *.jpeg *.png *.webp *.heic *.heif *.avif *.bmp *.ico *.emf *.wmf)"),
    QStringLiteral("すべてのファイル (*.jpg;*.jpeg;*.bmp;*.ico;*.emf;*.wmf) "
                   "(*.jpg *.jpeg *.bmp *.ico *.emf *.wmf)"),
    QStringLiteral("JPEG イメージファイル (*.jpg) (*.jpg)"),
    QStringLiteral("JPEG イメージファイル (*.jpeg) (*.jpeg)"),
    QStringLiteral("ビットマップ (*.bmp) (*.bmp)"),
    QStringLiteral("アイコン (*.ico) (*.ico)"),
    QStringLiteral("エンハンス メタファイル (*.emf) (*.emf)"),
    QStringLiteral("メタファイル (*.wmf) (*.wmf)"),
    QStringLiteral("PNG イメージファイル (*.png) (*.png)"),
    QStringLiteral("WebP イメージファイル (*.webp) (*.webp)"),
    QStringLiteral("HEIF イメージファイル (*.heic;*.heif) (*.heic *.heif)"),
    QStringLiteral("AVIF イメージファイル (*.avif) (*.avif)"),
};
// The filter the bitmaps chosen below are found with.
constexpr int bitmapFilter = 4;

TEST_F(PictureDialog, RemembersItsFileAndFilterAndTheCardTakesOnlyAPictureThatLoaded) {
    const QString good = picture(QStringLiteral("good.bmp"));
    const QString broken = picture(QStringLiteral("broken.bmp"));
    writeQuarteredBitmap(good, {20, 30});
    writeDamagedBitmap(broken);
    TForm1& form = openCardsNaming({QString(), QString()});
    auto* Image1 = control<QLabel>(form, "Image1");
    auto* btnReadImage = control<QPushButton>(form, "btnReadImage");

    // No answer stands for a cancelled dialog: the request is still recorded, and the card and its
    // hidden picture stay as they were.
    FileDialogSeam::setNextAnswer(std::nullopt);
    QTest::mouseClick(btnReadImage, Qt::LeftButton);
    auto request = FileDialogSeam::lastRequest();
    ASSERT_TRUE(request.has_value());
    EXPECT_EQ(request->kind, FileDialogRequest::Kind::open);
    EXPECT_EQ(request->title, QStringLiteral("画像を読み込む"));
    EXPECT_EQ(request->nameFilters, pictureFilters);
    EXPECT_EQ(request->selectedFilter, pictureFilters[0]);
    EXPECT_EQ(request->fileName, QString());
    EXPECT_EQ(card(0).ImageFile, "");
    EXPECT_FALSE(Image1->isVisible());

    // The number handed back counts filters from one, so bitmapFilter + 1 names pictureFilters[4],
    // the bitmap entry, as the next request's selectedFilter confirms.
    FileDialogSeam::setNextAnswer(good, bitmapFilter + 1);
    QTest::mouseClick(btnReadImage, Qt::LeftButton);
    waitForPictures();
    EXPECT_EQ(card(0).ImageFile, toCp932(good).value());
    ASSERT_TRUE(Image1->isVisible());
    ASSERT_FALSE(Image1->pixmap().isNull());
    // The cache key identifies this pixmap, so an equal key later shows the label was never given
    // another one.
    const qint64 goodPicture = Image1->pixmap().cacheKey();
    EXPECT_TRUE(takeMessages().empty());

    FileDialogSeam::setNextAnswer(broken, 1);
    QTest::mouseClick(btnReadImage, Qt::LeftButton);
    waitForPictures();
    request = FileDialogSeam::lastRequest();
    // This request is made before the broken file is chosen, so it starts from the last answer:
    // the good file under the bitmap filter.
    EXPECT_EQ(request->selectedFilter, pictureFilters[bitmapFilter]);
    EXPECT_EQ(request->fileName, good);
    const auto messages = takeMessages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].type, MsgType::error);
    EXPECT_EQ(messages[0].text, QStringLiteral("ビットマップイメージが不正です."));
    EXPECT_EQ(card(0).ImageFile, toCp932(good).value());
    EXPECT_TRUE(Image1->isVisible());
    EXPECT_EQ(Image1->pixmap().cacheKey(), goodPicture);

    // The failed choice is still the one the dialog starts from next time.
    FileDialogSeam::setNextAnswer(std::nullopt);
    QTest::mouseClick(btnReadImage, Qt::LeftButton);
    request = FileDialogSeam::lastRequest();
    EXPECT_EQ(request->selectedFilter, pictureFilters[0]);
    EXPECT_EQ(request->fileName, broken);
    EXPECT_EQ(card(1).ImageFile, "");
}

QLabel* previewOf(const QFileDialog& dialog) {
    return dialog.findChild<QLabel*>(QStringLiteral("picturePreview"));
}

TEST_F(PictureDialog, ThePreviewShowsTheSelectedPictureAndStaysQuietOtherwise) {
    writeQuarteredBitmap(picture(QStringLiteral("good.bmp")), {20, 30});
    writeDamagedBitmap(picture(QStringLiteral("broken.bmp")));
    writeNonPicture(picture(QStringLiteral("photo.gif")));
    // A folder whose name ends like a picture, so the preview cannot tell it from a file by the
    // extension alone.
    ASSERT_TRUE(QDir().mkdir(picture(QStringLiteral("folder.bmp"))));
    QFileDialog dialog;
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    // Widgets can be added only to Qt's own dialog, not to a native one, hence the option set
    // before addPicturePreview.
    addPicturePreview(dialog);
    dialog.setDirectory(picture({}));
    QLabel* preview = previewOf(dialog);
    ASSERT_NE(preview, nullptr);

    // The good file comes again after the broken one, so a failure must leave nothing behind; the
    // folder gets neither a picture nor a note.
    const struct {
        const char* file;
        bool picture;
        QString note;
    } cases[] = {
        {"good.bmp", true, {}},
        {"broken.bmp", false, QStringLiteral("この画像は表示できません")},
        {"good.bmp", true, {}},
        {"folder.bmp", false, {}},
        {"photo.gif", false, QStringLiteral("この画像は表示できません")},
    };
    for (const auto& c : cases) {
        dialog.selectFile(picture(QString::fromLatin1(c.file)));
        waitForPictures();
        // Loading may finish after selectFile returns, so the pixmap's presence is polled for up
        // to two seconds.
        QTRY_COMPARE_WITH_TIMEOUT(!preview->pixmap().isNull(), c.picture, 2000);
        EXPECT_EQ(preview->text(), c.note) << c.file;
        if (c.picture) {
            // The pixmap may be no wider than the label in device pixels: at a scale of two, a
            // label 100 wide may hold a pixmap 200 pixels wide.
            EXPECT_LE(preview->pixmap().width(), preview->width() * preview->devicePixelRatioF())
                << c.file;
        }
    }
    EXPECT_TRUE(takeMessages().empty());
}

// The real dialog runs its own modal loop; a timer inside it acts as the user.
TEST_F(PictureDialog, TheRealDialogShowsItsPreviewBesideTheListAndGivesBackTheFilter) {
    const QString good = picture(QStringLiteral("good.bmp"));
    writeQuarteredBitmap(good, {20, 30});
    TForm1& form = openCardsNaming({QString()});
    auto* btnReadImage = control<QPushButton>(form, "btnReadImage");
    // With the seam cleared, the test expects the click to open a real QFileDialog.
    FileDialogSeam::clear();

    bool besideTheList = false;
    bool previewed = false;
    // mouseClick returns only once the modal dialog closes, so this zero timer fires inside the
    // dialog's own loop; if no file dialog is modal yet, the flags stay false and the checks below
    // fail.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        // The files stand in a splitter, as a list or as details.
        const QWidget* list = dialog->findChild<QWidget*>(QStringLiteral("splitter"));
        const QWidget* pane = dialog->findChild<PicturePreview*>();
        // In dialog coordinates, the pane's left edge must lie to the right of the list's right
        // edge.
        besideTheList =
            list && pane && pane->isVisible() &&
            pane->mapTo(dialog, QPoint()).x() > list->mapTo(dialog, QPoint(list->width(), 0)).x();
        dialog->selectNameFilter(pictureFilters[bitmapFilter]);
        dialog->selectFile(good);
        const QLabel* preview = previewOf(*dialog);
        // qWaitFor keeps events flowing while the preview loads, and gives up after its default
        // timeout.
        previewed = preview && QTest::qWaitFor([&] { return !preview->pixmap().isNull(); });
        static_cast<QDialog*>(dialog)->accept();
    });
    QTest::mouseClick(btnReadImage, Qt::LeftButton);
    waitForPictures();
    EXPECT_TRUE(besideTheList);
    EXPECT_TRUE(previewed);
    EXPECT_EQ(card(0).ImageFile, toCp932(good).value());

    QString startFilter;
    QString startName;
    bool startPreviewed = false;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        startFilter = dialog->selectedNameFilter();
        // The edit holds only the file's name, since the dialog's directory holds the folder.
        startName = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->text();
        const QLabel* preview = previewOf(*dialog);
        startPreviewed = preview && QTest::qWaitFor([&] { return !preview->pixmap().isNull(); });
        dialog->reject();
    });
    QTest::mouseClick(btnReadImage, Qt::LeftButton);
    EXPECT_EQ(startFilter, pictureFilters[bitmapFilter]);
    EXPECT_EQ(startName, QStringLiteral("good.bmp"));
    EXPECT_TRUE(startPreviewed);
    EXPECT_TRUE(takeMessages().empty());
}

} // namespace
