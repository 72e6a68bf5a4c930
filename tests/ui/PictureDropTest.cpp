/*
 * Tests dropping files on the card's picture, sending drag events to the window's native handle so
 * that Qt routes them as it routes a real drag. A table of cases runs over one card. Each case
 * checks whether the drag is accepted, the action given back, any error box, the file the card
 * records and whether the shown picture changed, then puts the card's first picture back.
 */
#include "tests/ui/PictureFixture.h"

#include <QDropEvent>
#include <QImage>
#include <QLabel>
#include <QMimeData>
#include <QTest>
#include <QWindow>

namespace {

using PictureDrop = PictureFixture;

// Copy, move and link offered together; the cases also offer link or move alone.
constexpr Qt::DropActions fileManagerOffer = Qt::CopyAction | Qt::MoveAction | Qt::LinkAction;

// What the window said to a drag over the widget's middle.
struct DropAnswer {
    bool accepted = false;
    Qt::DropAction action = Qt::IgnoreAction;
};

// Drags the data over the middle of the widget as a file manager does,
// through the window as the desktop delivers it, and drops it there when the
// window accepts it (else the drag leaves). The program's answer to the drop
// has run when this returns.
DropAnswer dragAndDrop(QWidget* over, const QMimeData& data,
                       Qt::DropActions offered = fileManagerOffer) {
    // Events go to the QWindow rather than the widget, so Qt's own delivery finds the widget under
    // the point; windowHandle exists only once the window has been created.
    QWindow* window = over->window()->windowHandle();
    const QPoint at = over->mapTo(over->window(), over->rect().center());
    QDragEnterEvent enter(at, offered, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &enter);
    DropAnswer answer{enter.isAccepted(), enter.dropAction()};
    // A refused enter is followed by a leave, ending the drag in the window as a real one ends.
    if (!answer.accepted) {
        QDragLeaveEvent leave;
        QCoreApplication::sendEvent(window, &leave);
        return answer;
    }
    QDropEvent drop(at, offered, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &drop);
    // The drop's own acceptance and action replace those of the enter, since the program may still
    // refuse at the drop.
    answer = {drop.isAccepted(), drop.dropAction()};
    QCoreApplication::processEvents();
    return answer;
}

// The caller owns the returned data; each path becomes a local file URL, in the same order.
QMimeData* filesDragged(const QStringList& paths) {
    auto* data = new QMimeData;
    QList<QUrl> urls;
    for (const QString& path : paths)
        urls << QUrl::fromLocalFile(path);
    data->setUrls(urls);
    return data;
}

// An eight-pixel green square saved in the format its suffix names, so the two green files are a
// PNG and a JPEG.
void writeGreenPicture(const QString& path) {
    QImage green(8, 8, QImage::Format_RGB32);
    green.fill(Qt::green);
    ASSERT_TRUE(green.save(path)) << path.toStdString();
}

// The colour at the top left of the picture shown.
QColor shownColour(const QLabel& picture) {
    // Pixel (2, 2) lies in the top-left quarter: red with first.bmp's default colours, green for
    // the dropped pictures.
    return picture.pixmap().toImage().pixelColor(2, 2);
}

struct DropCase {
    const char* what;
    QStringList fileNames; // in the picture folder
    Qt::DropActions offered;
    bool accepted;
    QString errorBox; // empty when none is expected; else the card keeps its picture
};

// Every drop starts over the first card, which shows first.bmp.
TEST_F(PictureDrop, APictureFileDroppedOnThePictureBecomesTheCardsPicture) {
    const QString unencodable = QStringLiteral("한글.bmp");
    // A link-only offer is taken and a move-only one refused, since the card needs only a path; a
    // bad name or a damaged file is accepted as a drop but reported, and the card keeps first.bmp.
    const DropCase cases[] = {
        {"a picture", {QStringLiteral("second.png")}, fileManagerOffer, true, {}},
        {"an upper-case extension", {QStringLiteral("THIRD.JPG")}, fileManagerOffer, true, {}},
        {"a picture offered as a link only",
         {QStringLiteral("second.png")},
         Qt::LinkAction,
         true,
         {}},
        {"a non-picture extension", {QStringLiteral("notes.txt")}, fileManagerOffer, false, {}},
        {"a format the loader does not read",
         {QStringLiteral("photo.gif")},
         fileManagerOffer,
         false,
         {}},
        {"several pictures",
         {QStringLiteral("second.png"), QStringLiteral("THIRD.JPG")},
         fileManagerOffer,
         false,
         {}},
        {"a folder named like a picture",
         {QStringLiteral("folder.png")},
         fileManagerOffer,
         false,
         {}},
        {"a picture that may only be moved",
         {QStringLiteral("second.png")},
         Qt::MoveAction,
         false,
         {}},
        {"a name Shift-JIS cannot hold",
         {unencodable},
         fileManagerOffer,
         true,
         QStringLiteral(
             "ファイル名 %1 にはシフトJISで表せない文字があるため、画像に指定できません.")
             .arg(picture(unencodable))},
        {"a damaged picture",
         {QStringLiteral("broken.bmp")},
         fileManagerOffer,
         true,
         QStringLiteral("ビットマップイメージが不正です.")},
    };
    writeQuarteredBitmap(picture(QStringLiteral("first.bmp")), {20, 30});
    writeGreenPicture(picture(QStringLiteral("second.png")));
    writeGreenPicture(picture(QStringLiteral("THIRD.JPG")));
    writeNonPicture(picture(QStringLiteral("notes.txt")));
    writeNonPicture(picture(QStringLiteral("photo.gif")));
    ASSERT_TRUE(QDir().mkdir(picture(QStringLiteral("folder.png"))));
    // The unencodable file is a sound bitmap, so only its name can make it fail.
    writeQuarteredBitmap(picture(unencodable), {20, 30});
    writeDamagedBitmap(picture(QStringLiteral("broken.bmp")));
    TForm1& form = openCardsNaming({QStringLiteral("first.bmp")});
    auto* Image1 = control<QLabel>(form, "Image1");
    const std::string first = toCp932(picture(QStringLiteral("first.bmp"))).value();

    for (const DropCase& c : cases) {
        QStringList paths;
        for (const QString& name : c.fileNames)
            paths << picture(name);
        const std::unique_ptr<QMimeData> data(filesDragged(paths));
        const DropAnswer answer = dragAndDrop(Image1, *data, c.offered);
        waitForPictures();

        EXPECT_EQ(answer.accepted, c.accepted) << c.what;
        if (c.accepted) {
            // The source keeps its file: the card only records where it is.
            EXPECT_NE(answer.action, Qt::MoveAction) << c.what;
        }
        expectErrorBox(c.errorBox, c.what);
        const bool taken = c.accepted && c.errorBox.isEmpty();
        EXPECT_EQ(card(0).ImageFile, taken ? toCp932(paths.front()).value() : first) << c.what;
        EXPECT_TRUE(Image1->isVisible()) << c.what;
        // Red means first.bmp still shows, so the colour is red exactly when the dropped picture
        // was not taken.
        EXPECT_EQ(shownColour(*Image1) == QColor(Qt::red), !taken) << c.what;

        // The card is reset directly in the catalogue and redrawn, so a picture taken in one case
        // does not carry into the next.
        form.catalogue().cardList.item(0)->ImageFile = first;
        form.dispMain(0);
        waitForPictures();
    }
}

TEST_F(PictureDrop, NothingIsDroppedWhileNoCardIsShown) {
    writeGreenPicture(picture(QStringLiteral("second.png")));
    TForm1& form = openCardsNaming({QStringLiteral("second.png")});
    // As the next assertion shows, this Ctrl-click leaves the catalogue with no cards.
    form.SpeedButton1MouseUp(Qt::LeftButton, Qt::ControlModifier);
    ASSERT_EQ(form.catalogue().cardList.count(), 0);
    const std::unique_ptr<QMimeData> data(filesDragged({picture(QStringLiteral("second.png"))}));
    // Image1 is hidden when no card shows, so the drag goes over Panel3.
    EXPECT_FALSE(dragAndDrop(control<QLabel>(form, "Panel3"), *data).accepted);
    EXPECT_FALSE(control<QLabel>(form, "Image1")->isVisible());
    EXPECT_TRUE(takeMessages().empty());
}

} // namespace
