/*
 * Tests the search page's gallery. GalleryModel is tested alone, for the rules of a model across
 * rebuilds and for what each tile's roles return. GalleryView is then tested over sixty cards, for
 * which pictures it asks for and when, how thumbnails and placeholders are painted, how Control
 * and the wheel change the tile size, and how tiles fill the width. GalleryAlone's SetUp builds
 * the cards, rebuilds the model, sets it on the view and waits until the view is exposed. A test
 * then calls supply to install a lookup and a recorder, whose calls pile up in wanted_ and edges_
 * in the order they come.
 */
#include "tests/ui/WindowFixture.h"

#include "core/ListTool.h"
#include "storage/ProgramPaths.h"
#include "storage/ResultsDisplay.h"
#include "ui/encoding/Cp932.h"
#include "ui/searchpage/GalleryModel.h"
#include "ui/searchpage/GalleryView.h"

#include <QAccessible>
#include <QAction>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QScrollBar>
#include <QSlider>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <QWheelEvent>

#include <fstream>

namespace {

// newCard appends, so each name goes to the card just added, encoded through sj.
CardList cardsNamed(std::initializer_list<const char*> names) {
    CardList cards;
    for (const char* name : names) {
        newCard(cards);
        cards.item(cards.count() - 1)->Name = sj(name);
    }
    return cards;
}

// Reads the display text of column 0 in every row.
QStringList shownNames(const QAbstractItemModel& model) {
    QStringList names;
    for (int row = 0; row < model.rowCount(); ++row)
        names << model.index(row, 0).data().toString();
    return names;
}

TEST(GalleryModel, KeepsTheRulesOfAModelThroughEveryKindOfRebuild) {
    BrokenModelRulesFail brokenRulesFail;
    GalleryModel model;
    // The model is put under test while still empty, so every rebuild below happens under that
    // test.
    testModel(&model);
    EXPECT_EQ(model.rowCount(), 0);
    const CardList three = cardsNamed({"一", "二", "三"});
    const CardList five = cardsNamed({"a", "b", "c", "d", "e"});
    const CardList otherThree = cardsNamed({"x", "y", "z"});
    const CardList none;
    struct Step {
        const char* name;
        const CardList& view;
        QStringList names;
    };
    // Rebuilds to a longer list, a shorter one, one of equal length with other cards, an empty one
    // and a full one again, so rows are added, removed and changed in place.
    const Step steps[] = {
        {"the first view", three, {"一", "二", "三"}},
        {"a longer view", five, {"a", "b", "c", "d", "e"}},
        {"a shorter view", three, {"一", "二", "三"}},
        {"the same length, other cards", otherThree, {"x", "y", "z"}},
        {"an empty view", none, {}},
        {"cards again after none", five, {"a", "b", "c", "d", "e"}},
    };
    for (const Step& step : steps) {
        model.rebuild(step.view);
        EXPECT_EQ(shownNames(model), step.names) << step.name;
    }
}

TEST(GalleryModel, NamesATileByNameKindAndSeasonLeavingOutWhatIsEmpty) {
    struct Case {
        const char* name;
        const char* kind;
        const char* season;
        const char* picture;
        const char* spoken;
    };
    // The spoken text joins the name, kind and season with 、 and leaves out the empty ones. The
    // second case has no kind, so it reads シャツ、夏. With all three empty it reads as empty.
    // PictureRole returns the picture path as given.
    const Case cases[] = {
        {"シャツ", "トップス", "夏", "/p/シャツ.jpg", "シャツ、トップス、夏"},
        {"シャツ", "", "夏", "", "シャツ、夏"},
        {"シャツ", "トップス", "", "", "シャツ、トップス"},
        {"", "トップス", "", "", "トップス"},
        {"", "", "", "", ""},
    };
    CardList cards;
    for (const Case& c : cases) {
        newCard(cards);
        TCard& card = *cards.item(cards.count() - 1);
        card.Name = sj(c.name);
        card.Kind = sj(c.kind);
        card.Season = sj(c.season);
        card.ImageFile = sj(c.picture);
    }
    GalleryModel model;
    model.rebuild(cards);
    // The rows follow the card order, so row indexes the cases.
    for (int row = 0; row < model.rowCount(); ++row) {
        const QModelIndex tile = model.index(row, 0);
        EXPECT_EQ(tile.data(Qt::AccessibleTextRole).toString(),
                  QString::fromUtf8(cases[row].spoken));
        EXPECT_EQ(tile.data().toString(), QString::fromUtf8(cases[row].name));
        EXPECT_EQ(tile.data(GalleryModel::PictureRole).toString(),
                  QString::fromUtf8(cases[row].picture));
    }
}

// The gallery alone, over cards whose pictures are named p0.jpg, p1.jpg ...
// with two cards sharing one file and one card without a picture.
class GalleryAlone : public ::testing::Test {
protected:
    void SetUp() override {
        // Sixty cards are more than a 500 by 300 view shows, so the view can scroll.
        for (int i = 0; i < 60; ++i) {
            newCard(cards_);
            TCard& card = *cards_.item(i);
            card.Name = "n" + std::to_string(i);
            card.ImageFile = "p" + std::to_string(i) + ".jpg";
        }
        // Card 1 repeats p0.jpg and card 2 has no picture, so the first request skips from p0.jpg
        // to p3.jpg.
        cards_.item(1)->ImageFile = "p0.jpg";
        cards_.item(2)->ImageFile = "";
        model_.rebuild(cards_);
        view_.setModel(&model_);
        view_.resize(500, 300);
        view_.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&view_));
    }
    // The lookup defaults to one that finds nothing. The second callback records the paths and
    // edge of each request.
    void supply(ThumbnailLookup lookup = {}) {
        view_.setThumbnailSupply(std::move(lookup), [this](const QStringList& paths, int edge) {
            wanted_.push_back(paths);
            edges_.push_back(edge);
        });
    }
    QColor pictureCentreOf(int row) {
        const QImage shot = view_.viewport()->grab().toImage();
        const QRect tile = view_.visualRect(model_.index(row, 0));
        // TileGeometry is built from the tile size and the font height and gives the picture's
        // rectangle inside a tile.
        const QRect picture =
            TileGeometry(view_.tileSize(), view_.fontMetrics().height()).pictureIn(tile);
        return colourAt(shot, picture.center());
    }
    QRect pictureAreaOf(int row) const {
        return TileGeometry(view_.tileSize(), view_.fontMetrics().height())
            .pictureIn(view_.visualRect(model_.index(row, 0)));
    }
    // The colour at a point given in the widget's own coordinates.
    static QColor colourAt(const QImage& shot, QPoint at) {
        // The grab is in device pixels, so the point is scaled by the device pixel ratio.
        return shot.pixelColor(at * shot.devicePixelRatio());
    }

    CardList cards_;
    GalleryModel model_;
    GalleryView view_;
    std::vector<QStringList> wanted_;
    std::vector<int> edges_;
};

TEST_F(GalleryAlone, AsksOnceForTheVisibleTilesPicturesAfterEachChange) {
    supply();
    // Lets queued events run before the requests are counted.
    QTest::qWait(1);
    ASSERT_EQ(wanted_.size(), 1u);
    const QList<int> visible = view_.visibleRows();
    ASSERT_FALSE(visible.isEmpty());
    EXPECT_EQ(visible.first(), 0);
    // For visible rows 0 to n, the request is p0.jpg and then p3.jpg to pn.jpg: row 1 adds nothing
    // new and row 2 has no picture.
    QStringList expected{"p0.jpg"};
    for (int row = 3; row <= visible.last(); ++row)
        expected << QStringLiteral("p%1.jpg").arg(row);
    EXPECT_EQ(wanted_[0], expected) << "no duplicates, no card without a picture";
    // The edge for tile size 1, multiplied by the device pixel ratio.
    EXPECT_EQ(edges_[0], TileGeometry::pictureEdges[1] * view_.devicePixelRatio())
        << "in the screen's pixels";

    // Scrolling in many small steps asks once, for what is visible at the end.
    for (int step = 0; step < 10; ++step)
        view_.verticalScrollBar()->setValue(view_.verticalScrollBar()->value() + 20);
    // Ten scroll steps of 20 followed by one wait add a single request.
    QTest::qWait(1);
    ASSERT_EQ(wanted_.size(), 2u);
    const int firstShown = view_.visibleRows().first();
    EXPECT_GT(firstShown, 0);
    // Rows from 3 on show p<row>.jpg, so the first path names the first visible row.
    EXPECT_EQ(wanted_[1].first(), QStringLiteral("p%1.jpg").arg(firstShown));

    // Changing the tile size, resizing the view and rebuilding the model each add one request.
    view_.setTileSize(3);
    QTest::qWait(1);
    ASSERT_EQ(wanted_.size(), 3u);
    EXPECT_EQ(edges_[2], TileGeometry::pictureEdges[3] * view_.devicePixelRatio());

    view_.resize(700, 300);
    QTest::qWait(1);
    EXPECT_EQ(wanted_.size(), 4u);
    model_.rebuild(cards_);
    QTest::qWait(1);
    EXPECT_EQ(wanted_.size(), 5u);
}

// A thumbnail smaller than the picture area stays at its own size in its
// middle; a larger one is fitted into the area.
TEST_F(GalleryAlone, PaintsTheThumbnailCentredAndAPlaceholderUntilThere) {
    // With no supply, every tile shows the grey 0x80 placeholder.
    EXPECT_EQ(pictureCentreOf(0), QColor(0x80, 0x80, 0x80)) << "no supply: placeholders";
    QImage small(8, 8, QImage::Format_RGB32);
    small.fill(Qt::red);
    QImage large(1000, 500, QImage::Format_RGB32);
    large.fill(Qt::blue);
    bool arrived = false;
    supply([&](const QString& path, int edge) {
        // Until arrived is set the lookup finds nothing, so tile 3 stays grey.
        if (!arrived)
            return TileThumbnail{};
        if (path == "p0.jpg")
            return TileThumbnail{small};
        if (path == "p3.jpg")
            return TileThumbnail{large};
        if (path == "p4.jpg") {
            QImage exact(edge, edge, QImage::Format_RGB32);
            exact.fill(Qt::green);
            return TileThumbnail{exact};
        }
        return TileThumbnail{{}, true};
    });
    EXPECT_EQ(pictureCentreOf(3), QColor(0x80, 0x80, 0x80)) << "not yet there";
    arrived = true;
    // Tells the view that each path can now be looked up again.
    view_.thumbnailArrived("p0.jpg");
    view_.thumbnailArrived("p3.jpg");
    view_.thumbnailArrived("p4.jpg");
    EXPECT_EQ(pictureCentreOf(0), QColor(Qt::red));
    EXPECT_EQ(pictureCentreOf(1), QColor(Qt::red)) << "the same file on another card";
    EXPECT_EQ(pictureCentreOf(3), QColor(Qt::blue));
    const QImage shot = view_.viewport()->grab().toImage();
    // Six pixels right of the centre lies outside the 8 by 8 red square, which reaches only about
    // four pixels either side, so the point is grey.
    EXPECT_EQ(colourAt(shot, pictureAreaOf(0).center() + QPoint(6, 0)), QColor(0x80, 0x80, 0x80))
        << "a small thumbnail is not blown up";
    const QRect large3 = pictureAreaOf(3);
    // The 1000 by 500 image is fitted to the full width and half the height of the square area, so
    // the left edge is blue and the strip near the top stays grey.
    EXPECT_EQ(colourAt(shot, {large3.left() + 1, large3.center().y()}), QColor(Qt::blue));
    EXPECT_EQ(colourAt(shot, {large3.center().x(), large3.top() + 2}), QColor(0x80, 0x80, 0x80))
        << "a wide picture keeps its proportions";
    const QRect exact4 = pictureAreaOf(4);
    // An image of exactly the requested edge covers the area from corner to corner.
    EXPECT_EQ(colourAt(shot, exact4.topLeft()), QColor(Qt::green));
    EXPECT_EQ(colourAt(shot, exact4.bottomRight()), QColor(Qt::green))
        << "a thumbnail of the edge asked for fills the area";
}

TEST_F(GalleryAlone, ControlWheelStepsTheTileSizeKeepingTheCurrentTileInView) {
    // Tile 40 lies below the first screen, so each change of size must keep it in view.
    view_.setCurrentIndex(model_.index(40, 0));
    const auto wheel = [this](int turn, Qt::KeyboardModifiers modifiers) {
        const QPointF at(50, 50);
        // Only the angle delta is set. 120 is one notch, and positive turns away from the user.
        QWheelEvent event(at, view_.viewport()->mapToGlobal(at), {}, {0, turn}, Qt::NoButton,
                          modifiers, Qt::NoScrollPhase, false);
        QApplication::sendEvent(view_.viewport(), &event);
    };
    struct Turn {
        int delta;
        int size;
    };
    // Starting at size 1: 120 goes to 2, 60 stays at 2, the next 60 completes the notch and goes
    // to 3, 120 stays at the top size 3, -360 goes down three steps to 0, -120 stays at 0 and 240
    // goes to 2.
    const Turn turns[] = {{120, 2}, {60, 2}, {60, 3}, {120, 3}, {-360, 0}, {-120, 0}, {240, 2}};
    for (const Turn& turn : turns) {
        wheel(turn.delta, Qt::ControlModifier);
        EXPECT_EQ(view_.tileSize(), turn.size) << turn.delta;
        EXPECT_TRUE(view_.viewport()->rect().intersects(view_.visualRect(view_.currentIndex())));
    }
    const int scrolled = view_.verticalScrollBar()->value();
    // Without Control the same turn scrolls and leaves the size at 2.
    wheel(-120, Qt::NoModifier);
    EXPECT_EQ(view_.tileSize(), 2) << "the wheel alone scrolls";
    EXPECT_NE(view_.verticalScrollBar()->value(), scrolled);
}

// The tiles share out the width: as many columns as fit, no room left over.
TEST_F(GalleryAlone, TheTilesFillTheWidthAndReflowAsItGrows) {
    for (const int width : {300, 500, 900}) {
        view_.resize(width, 300);
        QCoreApplication::processEvents();
        // Columns are the viewport width divided by the nominal tile width at size 1. The tile at
        // index columns must start the second row under tile 0.
        const int columns = view_.viewport()->width() /
                            TileGeometry(1, view_.fontMetrics().height()).nominalTile().width();
        EXPECT_EQ(view_.visualRect(model_.index(columns, 0)).left(),
                  view_.visualRect(model_.index(0, 0)).left())
            << width << ": the next line starts under the first tile";
        // The tiles together must span the viewport, allowing one pixel of rounding per column.
        EXPECT_GE(view_.visualRect(model_.index(0, 0)).width() * columns,
                  view_.viewport()->width() - columns)
            << width;
    }
}

} // namespace
