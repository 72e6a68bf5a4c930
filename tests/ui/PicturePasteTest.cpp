/*
 * Checks pasting onto the card page's picture. An image on the clipboard is written as a PNG into
 * a pictures folder beside the catalogue's data file, named after the card, and the card's
 * ImageFile is set to that path in CP932. A file URL on the clipboard is used where it lies, and
 * text pastes nothing. Each test opens one card through openFocused, fills the clipboard, and
 * presses Ctrl+V through pasteWithKeys. It then checks the card, the files written and the boxes
 * shown. SetUp clears the clipboard first, since every test in the process shares it.
 */
#include "tests/ui/PictureFixture.h"

#include "storage/CatalogueSave.h"
#include "ui/cardpage/PictureFileName.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QTest>

#include <sys/stat.h>

namespace {

class PicturePaste : public PictureFixture {
protected:
    void SetUp() override {
        PictureFixture::SetUp();
        QGuiApplication::clipboard()->clear();
    }

    // The window over one card of that name, active, with the picture focused.
    TForm1& openFocused() {
        TForm1& form = openCardsNaming({{}});
        // The window is made active and waited for so that Panel3 can hold keyboard focus when
        // Ctrl+V is sent.
        form.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&form));
        control<QLabel>(form, "Panel3")->setFocus();
        return form;
    }

    // The picture pasted has been shown, and taken by the card, on return.
    void pasteWithKeys(TForm1& form) {
        // The key goes to Panel3 itself, so the paste is the picture's and not a text box's.
        QTest::keyClick(control<QLabel>(form, "Panel3"), Qt::Key_V, Qt::ControlModifier);
        waitForPictures();
    }

    QString picturesFolder() const {
        // folder() is joined here without a separator, so it already ends in one. The result has
        // no trailing slash, and callers add '/' before a file name.
        return QString::fromStdString(folder()) + QStringLiteral("pictures");
    }
};

// The picture is half transparent, so comparing it after a round trip through PNG also checks that
// alpha is kept.
QImage bluePicture() {
    QImage picture(12, 9, QImage::Format_ARGB32);
    picture.fill(QColor(20, 40, 200, 128));
    return picture;
}

// Only the permission bits are returned, so a file whose full mode is 0100600 compares as 0600.
// status starts zeroed, so a failed stat, already reported with its path, gives 0.
int modeOf(const QString& path) {
    struct stat status {};
    EXPECT_EQ(::stat(QFile::encodeName(path).constData(), &status), 0) << path.toStdString();
    return status.st_mode & 0777;
}

TEST_F(PicturePaste, APastedPictureIsSavedBesideTheDataFileUnderTheCardsName) {
    TForm1& form = openFocused();
    // A name outside ASCII is kept as it is in the file name; only ImageFile is converted to
    // CP932.
    control<QLineEdit>(form, "editName")->setText(QStringLiteral("白いシャツ"));
    QGuiApplication::clipboard()->setImage(bluePicture());
    pasteWithKeys(form);

    const QString saved = picturesFolder() + QStringLiteral("/白いシャツ.png");
    EXPECT_TRUE(takeMessages().empty());
    // ImageFile holds CP932 bytes, so the expected path is converted the same way before
    // comparing.
    EXPECT_EQ(card(0).ImageFile, toCp932(saved).value());
    EXPECT_TRUE(control<QLabel>(form, "Image1")->isVisible());
    const QImage written(saved, "png");
    ASSERT_FALSE(written.isNull());
    // The PNG reader may hand back another pixel format, so the file's picture is converted before
    // the pixel-by-pixel comparison.
    EXPECT_EQ(written.convertToFormat(QImage::Format_ARGB32), bluePicture());
    // The file is readable by its user alone, and so is the pictures folder made for it.
    EXPECT_EQ(modeOf(saved), 0600);
    EXPECT_EQ(modeOf(picturesFolder()), 0700);
}

TEST_F(PicturePaste, TheFileNameIsSafeAndNoFileIsWrittenOver) {
    TForm1& form = openFocused();
    ASSERT_TRUE(QDir().mkpath(picturesFolder()));
    const QString taken = picturesFolder() + QStringLiteral("/taken.png");
    writeNonPicture(taken);
    // These bytes are kept to prove at the end that pasting for a card named taken left that file
    // untouched.
    const std::string takenBytes = fileBytes(taken.toStdString());
    // The cases are pasted in turn into the same folder. Slashes become underscores and leading
    // dots go, so ../../outside becomes .._.._outside and then _.._outside. Reserved device names
    // get a leading underscore even with an extension. An empty name falls back to the default
    // name. A name already taken gets (2), then (3) on the next paste.
    const struct {
        QString cardName;
        QString fileName;
    } cases[] = {
        {QStringLiteral("シャツ/白"), QStringLiteral("シャツ_白.png")},
        {QStringLiteral("../../outside"), QStringLiteral("_.._outside.png")},
        {QStringLiteral("CON"), QStringLiteral("_CON.png")},
        {QStringLiteral("nul.txt"), QStringLiteral("_nul.txt.png")},
        {QString(), QStringLiteral("画像.png")},
        {QStringLiteral("taken"), QStringLiteral("taken (2).png")},
        {QStringLiteral("taken"), QStringLiteral("taken (3).png")},
    };
    QGuiApplication::clipboard()->setImage(bluePicture());
    for (const auto& c : cases) {
        control<QLineEdit>(form, "editName")->setText(c.cardName);
        pasteWithKeys(form);
        EXPECT_EQ(fromCp932(card(0).ImageFile), picturesFolder() + QLatin1Char('/') + c.fileName)
            << c.cardName.toStdString();
        EXPECT_TRUE(QFileInfo(picturesFolder() + QLatin1Char('/') + c.fileName).isFile())
            << c.cardName.toStdString();
    }
    EXPECT_EQ(fileBytes(taken.toStdString()), takenBytes);
    // Seven pastes each made a file of their own, and taken.png makes eight, so no paste replaced
    // another.
    EXPECT_EQ(QDir(picturesFolder()).entryList(QDir::Files).size(), std::size(cases) + 1);
    // No picture landed in the data file's own folder.
    EXPECT_EQ(QDir(QString::fromStdString(folder())).entryList({QStringLiteral("*.png")}).size(),
              0);
    EXPECT_TRUE(takeMessages().empty());
}

TEST_F(PicturePaste, NamesAreMadeFitForAFileOnAnySystem) {
    const struct {
        QString cardName;
        QString baseName;
    } cases[] = {
        {QStringLiteral("a\\b:c*d?e\"f<g>h|i"), QStringLiteral("a_b_c_d_e_f_g_h_i")},
        {QStringLiteral("tab\there\u0001"), QStringLiteral("tab_here_")},
        {QStringLiteral("...hidden"), QStringLiteral("hidden")},
        {QStringLiteral("trailing. . "), QStringLiteral("trailing")},
        {QStringLiteral("　全角の空白　"), QStringLiteral("全角の空白")},
        {QStringLiteral("lpt1"), QStringLiteral("_lpt1")},
        {QStringLiteral("console"), QStringLiteral("console")},
        {QStringLiteral("bad\uFFFDbyte"), QStringLiteral("bad_byte")},
        {QStringLiteral(". . ."), QStringLiteral("画像")},
        {QString(100, QChar(u'長')), QString(pictureNameLimit, QChar(u'長'))},
    };
    for (const auto& c : cases)
        EXPECT_EQ(pictureBaseName(c.cardName), c.baseName) << c.cardName.toStdString();
}

TEST_F(PicturePaste, APictureFileOnTheClipboardIsSetWhereItIs) {
    // The file lies outside the pictures folder, so a card pointing at it shows the file was used
    // in place.
    const QString copied = picture(QStringLiteral("copied.bmp"));
    writeQuarteredBitmap(copied, {20, 30});
    TForm1& form = openFocused();
    // QClipboard::setMimeData takes ownership of data, so it is not deleted here.
    auto* data = new QMimeData;
    data->setUrls({QUrl::fromLocalFile(copied)});
    QGuiApplication::clipboard()->setMimeData(data);
    pasteWithKeys(form);
    EXPECT_EQ(card(0).ImageFile, toCp932(copied).value());
    EXPECT_FALSE(QFileInfo::exists(picturesFolder()));
    EXPECT_TRUE(takeMessages().empty());
}

// A catalogue opened from a file of its own keeps its pictures beside it.
TEST_F(PicturePaste, TheFolderIsBesideTheFileTheCatalogueCameFrom) {
    TForm1& form = openFocused();
    const QString elsewhere = QString::fromStdString(folder()) + QStringLiteral("別の場所");
    ASSERT_TRUE(QDir().mkpath(elsewhere));
    Catalogue other = threeCards();
    // The catalogue is saved there first so openCatalogueFile has a file of its own to open.
    // encodeName gives the bytes the std::string file calls take.
    saveCatalogue(QFile::encodeName(elsewhere + QStringLiteral("/衣類.vdl")).toStdString(), other);
    form.openCatalogueFile(
        QFile::encodeName(elsewhere + QStringLiteral("/衣類.vdl")).toStdString());
    // Whatever opening the file reported is dropped, so the last check sees only boxes from the
    // paste.
    takeMessages();
    // Focus is put back on the picture, because Ctrl+V pastes a picture only there.
    control<QLabel>(form, "Panel3")->setFocus();
    QGuiApplication::clipboard()->setImage(bluePicture());
    pasteWithKeys(form);
    // The first card of threeCards is named カード1, so the picture takes that name in a pictures
    // folder beside 衣類.vdl.
    EXPECT_EQ(fromCp932(form.catalogue().dispList.item(0)->ImageFile),
              elsewhere + QStringLiteral("/pictures/カード1.png"));
    EXPECT_TRUE(takeMessages().empty());
}

// The keys and the Edit menu's entry paste a picture only on the picture, and
// text only in the boxes.
TEST_F(PicturePaste, WithoutAPictureOnTheClipboardNothingIsPasted) {
    TForm1& form = openFocused();
    QGuiApplication::clipboard()->setText(QStringLiteral("only text"));
    pasteWithKeys(form);
    EXPECT_TRUE(card(0).ImageFile.view().empty());
    EXPECT_FALSE(QFileInfo::exists(picturesFolder()));
    EXPECT_EQ(control<QLineEdit>(form, "editName")->text(), QStringLiteral("カード1"));
    // Edit1Click is called directly, running what opening the Edit menu does, so mnuPaste is up to
    // date before it is read.
    form.Edit1Click();
    EXPECT_FALSE(control<QAction>(form, "mnuPaste")->isEnabled());

    QGuiApplication::clipboard()->setImage(bluePicture());
    form.Edit1Click();
    // An image enables the entry while the picture has focus. With the name box focused, the same
    // image leaves it disabled.
    EXPECT_TRUE(control<QAction>(form, "mnuPaste")->isEnabled());
    control<QLineEdit>(form, "editName")->setFocus();
    form.Edit1Click();
    EXPECT_FALSE(control<QAction>(form, "mnuPaste")->isEnabled());
}

} // namespace
