/*
 * Tests that the search page's gallery of tiles keeps in step with the card list. It checks that
 * both show the same names in the same order after each command and that the current tile stays on
 * the chosen card. It also covers grid key moves, opening a card with Enter or a double click, the
 * tile menu's picture actions, the results choice and tile size kept across starts, thumbnail
 * requests made only while shown, accessible names and pictures from the shared cache. The fixture
 * opens a catalogue, shows the gallery by clicking showAsGallery, and compares the gallery's
 * model, the list's model and the catalogue's dispList. Helpers answer file dialogs and the import
 * preview ahead of the commands that raise them.
 */
#include "tests/ui/FileMenuFixture.h"

#include "core/ListTool.h"
#include "storage/IniFile.h"
#include "storage/ProgramPaths.h"
#include "storage/ResultsDisplay.h"
#include "tests/ui/PictureFiles.h"
#include "ui/common/ThumbnailLoader.h"
#include "ui/common/WorkProgress.h"
#include "ui/platform/FileDialogSeam.h"
#include "ui/searchpage/GalleryView.h"
#include "ui/windows/ImportPreview.h"

#include <QAccessible>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QImage>
#include <QInputMethodEvent>
#include <QMenu>
#include <QPushButton>
#include <QSlider>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <functional>

namespace {

// The window over the three-card catalogue (kinds A, B, A) on its search
// page, showing the gallery.
class Gallery : public FileMenu {
protected:
    void TearDown() override {
        // The answerer is set on ImportPreview itself by importOwnExport, so it is cleared here or
        // it would still accept previews in the next test.
        ImportPreview::setAnswerer({});
        FileMenu::TearDown();
    }

    GalleryView* gallery() const { return control<GalleryView>(*window_, "gallery"); }
    void showGallery() {
        // The search page is brought up first so the click reaches a visible button and goes
        // through its own handler.
        showPage("TabDisply");
        QTest::mouseClick(control<QToolButton>(*window_, "showAsGallery"), Qt::LeftButton);
    }
    // Each tile's display text in column 0, in model order; an empty model gives an empty list.
    QStringList galleryNames() const {
        const QAbstractItemModel* model = gallery()->model();
        QStringList names;
        for (int row = 0; row < model->rowCount(); ++row)
            names << model->index(row, 0).data().toString();
        return names;
    }
    QStringList listNames() const {
        // The list's column 0 holds the numbers, so its names are read from column 1.
        const QAbstractItemModel* model = control<QTableView>(*window_, "gridList")->model();
        QStringList names;
        for (int row = 0; row < model->rowCount(); ++row)
            names << model->index(row, 1).data().toString();
        return names;
    }
    QStringList viewNames() const {
        QStringList names;
        // The catalogue's displayed cards, their CP932 names converted, are what both views are
        // compared with.
        for (const auto& card : window_->catalogue().dispList)
            names << fromCp932(card->Name);
        return names;
    }
    // An invalid current index gives -1, so no current tile never matches a card's place.
    int currentTile() const { return gallery()->currentIndex().row(); }
    QPoint tileCentre(int row) const {
        // The centre is in viewport coordinates, as the clicks and context menu events below
        // expect.
        return gallery()->visualRect(gallery()->model()->index(row, 0)).center();
    }
    // A catalogue of that many cards named c0, c1 ... of kinds A, B, A ...,
    // shown in the gallery.
    TForm1& openCards(int count) {
        // The three-card catalogue is the starting point and its cards are replaced, so only the
        // count and names differ.
        Catalogue catalogue = threeCards();
        catalogue.cardList.clear();
        for (int i = 0; i < count; ++i) {
            newCard(catalogue.cardList);
            catalogue.cardList.item(i)->Name = "c" + std::to_string(i);
            // Even places get A and odd ones B, so picking up B from ten cards leaves c1, c3, c5,
            // c7, c9.
            catalogue.cardList.item(i)->Kind = i % 2 ? "B" : "A";
        }
        writeDefaultFile(catalogue);
        TForm1& form = open();
        showGallery();
        return form;
    }
    bool cardPageShows(const char* name) const {
        // Both the card page being current and its name box showing the card are needed, so a page
        // switch to the wrong card fails.
        return control<QTabWidget>(*window_, "pgMain")->currentWidget() ==
                   control<QWidget>(*window_, "TabInput") &&
               shown("editName") == QString::fromUtf8(name);
    }
    void importOwnExport() {
        // The export's dialog answer is given before the action, since the dialog is answered as
        // soon as it opens.
        FileDialogSeam::setNextAnswer(QString::fromStdString(file("all.csv")), 2);
        trigger("ExportCsv1");
        FileDialogSeam::setNextAnswer(QString::fromStdString(file("all.csv")));
        // Accepting the preview lets the import go ahead without a user.
        ImportPreview::setAnswerer([](ImportPreview&) { return true; });
        trigger("ImportCsv1");
    }
    void openOther() {
        // The other catalogue is written first, so File > Open has a file of two cards to read.
        saveCatalogue(file("other.vrd"), twoOtherCards());
        FileDialogSeam::setNextAnswer(QString::fromStdString(file("other.vrd")));
        trigger("Open1");
    }
    // Words as an input method hands them to the quick search box, searched
    // once its pause has passed.
    void quickSearch(const char* words) {
        QLineEdit* box = control<QLineEdit>(*window_, "quickSearchBox");
        box->setFocus();
        // Selecting all makes the committed words replace whatever an earlier search left in the
        // box.
        box->selectAll();
        // A commit event carries the Japanese words whole, as key clicks could not type them.
        QInputMethodEvent commit;
        commit.setCommitString(QString::fromUtf8(words));
        QApplication::sendEvent(box, &commit);
        // The search runs only when the timer has fired, so the check waits for it to stop; a
        // timer still active after the wait fails the test.
        EXPECT_TRUE(QTest::qWaitFor(
            [this] { return !control<QTimer>(*window_, "quickSearchTimer")->isActive(); }));
    }
};

// Every command that changes the view leaves the gallery showing the same
// cards as the list, in the same order, with its current tile on the view.
TEST_F(Gallery, FollowsEveryCommandThatChangesTheView) {
    TForm1& form = openMine();
    showGallery();
    struct Step {
        const char* name;
        std::function<void()> command;
        // Defaults to true; only renumbering is marked false, since it leaves the names in place.
        bool reordersOrChanges = true; // renumbering keeps the names where they are
    };
    // The steps run in order, each on the view the one before left: after the pick-up of A, the
    // gallery shows カード1 and カード3 of カード1, カード2, カード3.
    const Step steps[] = {
        {"pick-up",
         [&] {
             control<QComboBox>(form, "cmbCond0")->setEditText("A");
             control<QPushButton>(form, "btnPickUp")->click();
         }},
        {"show everything", [&] { control<QPushButton>(form, "btnDispAll")->click(); }},
        {"the display selector", [&] { chooseEntry(control<QComboBox>(form, "cmbDisplay"), 3); }},
        {"the quick search", [&] { quickSearch("カード3"); }},
        {"reorder by kind",
         [&] {
             // The quick search left a single card, so everything is shown again before the sort
             // can change the order.
             control<QPushButton>(form, "btnDispAll")->click();
             trigger("submenuSortKind");
         }},
        {"renumber", [&] { trigger("RefreshNumber"); }, false},
        {"a new card", [&] { control<QPushButton>(form, "btnAddNew")->click(); }},
        {"a copy", [&] { control<QPushButton>(form, "btnCopyCurrent")->click(); }},
        {"a delete",
         [&] {
             showPage("TabInput");
             deleteShownCard();
         }},
        {"a CSV import", [&] { importOwnExport(); }},
        {"File > Open", [&] { openOther(); }},
        {"File > New",
         [&] {
             answerNext({mrNo}); // no Save As first
             trigger("New1");
         }},
    };
    // Each step's result is compared with the one before, so a step that left the gallery as it
    // was fails.
    QStringList before = galleryNames();
    for (const Step& step : steps) {
        step.command();
        // The step's messages are taken so that they do not stay behind for the next step.
        takeMessages();
        SCOPED_TRACE(step.name);
        EXPECT_EQ(listNames(), viewNames());
        EXPECT_EQ(galleryNames(), viewNames());
        if (step.reordersOrChanges) {
            EXPECT_NE(galleryNames(), before) << "the step should have changed the view";
        }
        before = galleryNames();
        // After a step that leaves no displayed cards, no tile can be current, so the check is
        // skipped.
        if (!form.catalogue().dispList.empty()) {
            EXPECT_EQ(currentTile(), form.catalogue().currentIndex)
                << "the tile is the card chosen";
        }
    }
}

// A view shorter than the chosen card's place makes the last tile current
// and its card the one chosen, as the list does with its selected row.
TEST_F(Gallery, AShorterViewKeepsTheCurrentTileOnIt) {
    TForm1& form = openCards(10);
    // Making a tile current chooses its card, as the assertion below shows.
    gallery()->setCurrentIndex(gallery()->model()->index(8, 0));
    ASSERT_EQ(form.catalogue().currentIndex, 8);
    control<QComboBox>(form, "cmbCond0")->setEditText("B");
    // Only five cards remain, so place 8 is past the end of the view.
    control<QPushButton>(form, "btnPickUp")->click();
    ASSERT_EQ(galleryNames(), (QStringList{"c1", "c3", "c5", "c7", "c9"}));
    // The last place, 4 (c9), becomes current, as the list would select its last row.
    EXPECT_EQ(currentTile(), 4);
    EXPECT_EQ(form.catalogue().currentIndex, 4);

    quickSearch("c3"); // the quick search chooses its first card
    ASSERT_EQ(galleryNames(), QStringList{"c3"});
    EXPECT_EQ(currentTile(), 0);
    EXPECT_EQ(form.catalogue().currentIndex, 0);
}

TEST_F(Gallery, TheKeysMoveBetweenTilesAsInAGrid) {
    TForm1& form = openCards(40);
    GalleryView* view = gallery();
    view->setFocus();
    // Columns are counted from tiles whose top matches the first tile's until one starts a new
    // line; forty tiles are enough to fill more than one line.
    int columns = 1;
    while (view->visualRect(view->model()->index(columns, 0)).top() ==
           view->visualRect(view->model()->index(0, 0)).top())
        ++columns;
    ASSERT_GE(columns, 2);
    struct Move {
        int from;
        Qt::Key key;
        int to;
    };
    // With five columns, for example, Down from 1 goes to 6 and Right from 4 goes to 5.
    const Move moves[] = {
        {0, Qt::Key_Right, 1},
        {1, Qt::Key_Down, 1 + columns},
        {1 + columns, Qt::Key_Up, 1},
        {1, Qt::Key_Left, 0},
        {0, Qt::Key_End, 39},
        {39, Qt::Key_Home, 0},
        {columns - 1, Qt::Key_Right, columns}, // on to the next line
    };
    for (const Move& move : moves) {
        view->setCurrentIndex(view->model()->index(move.from, 0));
        QTest::keyClick(view, move.key);
        EXPECT_EQ(currentTile(), move.to) << move.from << " " << move.key;
        EXPECT_EQ(form.catalogue().currentIndex, move.to) << "the tile is the card chosen";
    }
    view->setCurrentIndex(view->model()->index(1, 0));
    QTest::keyClick(view, Qt::Key_PageDown);
    // With five columns, PageDown from 1 must land on 11, 16 and so on: the same column and at
    // least two lines lower.
    EXPECT_EQ(currentTile() % columns, 1) << "the same column";
    EXPECT_GE(currentTile() / columns, 2) << "a page further down";
    // The tile that becomes current must also be scrolled into sight.
    EXPECT_TRUE(view->viewport()->rect().contains(tileCentre(currentTile())));
}

TEST_F(Gallery, EnterOrADoubleClickShowsTheTilesCardOnTheCardPage) {
    TForm1& form = openCards(10);
    GalleryView* view = gallery();
    view->setFocus();
    view->setCurrentIndex(view->model()->index(5, 0));
    // Return acts on the current tile, here c5.
    QTest::keyClick(view, Qt::Key_Return);
    EXPECT_TRUE(cardPageShows("c5"));
    EXPECT_EQ(form.catalogue().currentIndex, 5);

    showGallery();
    const QPoint at = tileCentre(7);
    // A single click comes before the double click, and both go to the viewport where the tiles
    // are painted.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, at);
    EXPECT_TRUE(cardPageShows("c7"));
    EXPECT_EQ(form.catalogue().currentIndex, 7);
}

// The tile's menu acts on the tile under the mouse, or on the current tile
// for the menu key; the picture's items are those of the card page's menu.
TEST_F(Gallery, TheTileMenuShowsTheCardAndOpensThePictureOrItsFolder) {
    const std::string shirt = file("shirt.png");
    // A small green picture is saved so the first card's file exists on disk.
    QImage picture(4, 4, QImage::Format_RGB32);
    picture.fill(Qt::green);
    ASSERT_TRUE(picture.save(QString::fromStdString(shirt)));
    Catalogue catalogue = threeCards();
    newCard(catalogue.cardList);
    catalogue.cardList.item(3)->Name = "d";
    catalogue.cardList.item(0)->ImageFile = shirt;
    // gone.png is never written, so its file is missing while its folder, the test's folder,
    // exists.
    catalogue.cardList.item(1)->ImageFile = file("gone.png");
    // The path is checked against a folder that does not exist, so neither picture item can be
    // offered.
    catalogue.cardList.item(3)->ImageFile = "/no such folder/x.png";
    writeDefaultFile(catalogue);
    TForm1& form = open();
    showGallery();
    struct Case {
        int row;
        bool openFile;
        bool openFolder;
    };
    // Row 0 has an existing file, row 1 only an existing folder, row 2 no picture, and row 3 a
    // path whose folder is missing.
    const Case cases[] = {{0, true, true}, {1, false, true}, {2, false, false}, {3, false, false}};
    auto* menu = control<QMenu>(form, "galleryMenu");
    // The mouse's menu goes to the tiles' viewport, the menu key's to the
    // gallery that has the focus.
    const auto openMenu = [&](int row, QContextMenuEvent::Reason reason) {
        const QPoint at = tileCentre(row);
        QWidget* target = reason == QContextMenuEvent::Mouse ? gallery()->viewport() : gallery();
        QContextMenuEvent event(reason, at, gallery()->viewport()->mapToGlobal(at));
        QApplication::sendEvent(target, &event);
        EXPECT_TRUE(menu->isVisible()) << row;
    };
    for (const Case& c : cases) {
        openMenu(c.row, QContextMenuEvent::Mouse);
        // Opening the menu with the mouse also makes the tile under it current.
        EXPECT_EQ(currentTile(), c.row);
        EXPECT_TRUE(control<QAction>(form, "galleryShowCard")->isEnabled());
        EXPECT_EQ(control<QAction>(form, "galleryOpenPicture")->isEnabled(), c.openFile) << c.row;
        EXPECT_EQ(control<QAction>(form, "galleryOpenPictureFolder")->isEnabled(), c.openFolder)
            << c.row;
        menu->hide();
    }
    openMenu(0, QContextMenuEvent::Mouse);
    control<QAction>(form, "galleryOpenPicture")->trigger();
    menu->hide();
    // Tile 1 is made current so the keyboard menu, opened over tile 3, must act on tile 1.
    gallery()->setCurrentIndex(gallery()->model()->index(1, 0));
    openMenu(3, QContextMenuEvent::Keyboard); // the mouse's place does not count
    control<QAction>(form, "galleryOpenPictureFolder")->trigger();
    menu->hide();
    // The desktop got the shirt's file, then the test folder that holds gone.png, which is tile
    // 1's folder and not tile 3's missing one.
    EXPECT_EQ(openedOnDesktop_,
              (std::vector<QUrl>{QUrl::fromLocalFile(QString::fromStdString(shirt)),
                                 QUrl::fromLocalFile(dir_.path())}));
    // Tile 2 is カード3, which has no picture, yet its card can still be shown.
    openMenu(2, QContextMenuEvent::Mouse);
    control<QAction>(form, "galleryShowCard")->trigger();
    menu->hide();
    EXPECT_TRUE(cardPageShows("カード3"));
    // None of these actions put up a message.
    EXPECT_TRUE(takeMessages().empty());
}

TEST_F(Gallery, TheChoiceAndTheTileSizeComeBackAtTheNextStart) {
    TForm1& form = openMine();
    auto* stack = control<QStackedWidget>(form, "resultsStack");
    auto* slider = control<QSlider>(form, "tileSizeSlider");
    // A first start shows the list, with the tile size slider disabled.
    EXPECT_EQ(stack->currentWidget(), control<QTableView>(form, "gridList")) << "the list first";
    EXPECT_TRUE(control<QToolButton>(form, "showAsList")->isChecked());
    EXPECT_FALSE(slider->isEnabled());
    showGallery();
    EXPECT_EQ(stack->currentWidget(), gallery());
    EXPECT_TRUE(slider->isEnabled());
    slider->setValue(3);
    EXPECT_EQ(gallery()->tileSize(), 3);
    // Closing writes the settings; the window is then destroyed before the file is read.
    closeWindow();
    window_.reset();
    const IniFile settings = IniFile::load(iniFilePath());
    EXPECT_EQ(settings.value("SearchPage", "ResultsAs"), "gallery");
    EXPECT_EQ(settings.value("SearchPage", "TileSize"), "3");

    // A second start reads the same settings file and comes back to the gallery at size 3.
    TForm1& again = open();
    EXPECT_EQ(control<QStackedWidget>(again, "resultsStack")->currentWidget(), gallery());
    EXPECT_TRUE(control<QToolButton>(again, "showAsGallery")->isChecked());
    EXPECT_EQ(control<QSlider>(again, "tileSizeSlider")->value(), 3);
    EXPECT_EQ(gallery()->tileSize(), 3);
    // Going back to the list is kept as well, as the last check shows.
    QTest::mouseClick(control<QToolButton>(again, "showAsList"), Qt::LeftButton);
    closeWindow();
    window_.reset();
    EXPECT_EQ(IniFile::load(iniFilePath()).value("SearchPage", "ResultsAs"), "list");
}

// The list shown, the gallery asks for nothing; shown, it asks for the
// pictures of its first screen, and again after a change of the view.
TEST_F(Gallery, AsksForThumbnailsOnlyWhileItIsShown) {
    Catalogue catalogue = threeCards();
    for (int i = 0; i < 3; ++i)
        catalogue.cardList.item(i)->ImageFile = "/pictures/" + std::to_string(i) + ".jpg";
    writeDefaultFile(catalogue);
    TForm1& form = open();
    showPage("TabDisply");
    std::vector<QStringList> wanted;
    // Every batch of paths the gallery asks for is recorded in order.
    gallery()->setThumbnailSupply({},
                                  [&](const QStringList& paths, int) { wanted.push_back(paths); });
    control<QPushButton>(form, "btnDispAll")->click();
    // The short wait lets queued requests run before the check.
    QTest::qWait(1);
    EXPECT_TRUE(wanted.empty());
    showGallery();
    QTest::qWait(1);
    const QStringList all{"/pictures/0.jpg", "/pictures/1.jpg", "/pictures/2.jpg"};
    // Showing the gallery asks for all three pictures at once.
    EXPECT_EQ(wanted, std::vector<QStringList>{all});
    control<QComboBox>(form, "cmbCond0")->setEditText("B");
    control<QPushButton>(form, "btnPickUp")->click();
    QTest::qWait(1);
    // Picking up B leaves only the second card, so only its picture is asked for again.
    EXPECT_EQ(wanted, (std::vector<QStringList>{all, {"/pictures/1.jpg"}}));
}

TEST_F(Gallery, ReadsAsAListOfTilesNamedByNameKindAndSeason) {
    openMine();
    showGallery();
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(gallery());
    ASSERT_TRUE(accessible);
    EXPECT_EQ(accessible->role(), QAccessible::List);
    EXPECT_EQ(accessible->text(QAccessible::Name), QStringLiteral("ギャラリー"));
    QStringList names;
    // Each child is one tile, and its accessible name is the card's name and kind joined by the
    // Japanese comma.
    for (int i = 0; i < accessible->childCount(); ++i)
        names << accessible->child(i)->text(QAccessible::Name);
    EXPECT_EQ(names, (QStringList{"カード1、A", "カード2、B", "カード3、A"}));
}

} // namespace

namespace {

// The tiles' pictures come from the shared thumbnail cache or are made and
// kept there; a file that is gone is told apart from a card without one.
TEST_F(Gallery, ShowsEachPictureFromTheSharedCacheAndTellsAMissingFile) {
    const QString red = QString::fromStdString(file("red.bmp"));
    // A 40 x 40 picture that is red in all four quarters, so the tile's centre pixel is red
    // wherever it is sampled.
    writeQuarteredBitmap(red, {40, 40}, {Qt::red, Qt::red, Qt::red, Qt::red});
    // gone.bmp is never written, so its card's file is missing.
    const QString gone = QString::fromStdString(file("gone.bmp"));
    Catalogue catalogue = threeCards();
    catalogue.cardList.item(0)->ImageFile = red.toStdString();
    catalogue.cardList.item(1)->ImageFile = gone.toStdString();
    writeDefaultFile(catalogue);
    open();
    showGallery();
    const auto* thumbnails = window_->findChild<ThumbnailLoader*>();
    ASSERT_TRUE(thumbnails);
    const QRect picture = gallery()->visualRect(gallery()->model()->index(0, 0));
    EXPECT_TRUE(QTest::qWaitFor([&] {
        const QImage shot = gallery()->viewport()->grab().toImage();
        // The grab is in device pixels, so the tile's centre is scaled by the ratio before
        // reading.
        return shot.pixelColor(picture.center() * shot.devicePixelRatio()) == QColor(Qt::red);
    }));
    // The missing file is marked unreadable, which sets it apart from a card that has no picture.
    EXPECT_TRUE(QTest::qWaitFor([&] { return thumbnails->unreadable(gone); }));
    // The picture edge for the default tile size gives the thumbnail size under which the cache
    // stores it.
    const int edge = TileGeometry::pictureEdges[ResultsDisplay::defaultTileSize];
    // A fresh ThumbnailCache names the same file as the one the window wrote, so the thumbnail was
    // kept in the shared cache.
    const QString kept = ThumbnailCache().thumbnailPath(red, thumbnailSizeFor(edge));
    EXPECT_TRUE(QTest::qWaitFor([&] { return QFileInfo::exists(kept); }));
}

} // namespace
