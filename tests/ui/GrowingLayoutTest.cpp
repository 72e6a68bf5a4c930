/*
 * Checks the layout at the designed outer size of 680 x 480, at 1200 x 900, and at the screen's
 * size when the screen is smaller. On every page, no visible control may leave its panel or
 * overlap a sibling. In the larger window, the extra width goes equally to the card columns of the
 * list and the category grid, the picture grows at 3:4 and the memo grows. seenOn measures after
 * bringing each page forward and processing events, so pending layouts are applied first.
 */
#include "tests/ui/WindowFixture.h"

#include "tests/ui/PageReach.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QToolButton>

#include <QHeaderView>

#include <numeric>
#include <optional>
#include <utility>
#include <vector>

// What the user sees of the pages at the designed size, in a larger window
// and on a screen smaller than the designed size. ctest runs these tests once
// more on such a screen.
namespace {
using GrowingLayout = WindowFixture;

// Outer size, frame included.
constexpr QSize designedOuterSize(680, 480);

std::string describe(const QRect& r) {
    return std::to_string(r.x()) + ", " + std::to_string(r.y()) + " " + std::to_string(r.width()) +
           " x " + std::to_string(r.height());
}

// The page's panels: plain frames and widgets that only hold controls.
bool isPanel(const QWidget* widget) {
    const QString kind = QString::fromLatin1(widget->metaObject()->className());
    // The class name must match exactly, so a QLabel, which inherits QFrame, is not looked into.
    return kind == QLatin1String("QFrame") || kind == QLatin1String("QWidget");
}

// Names a widget for failure messages: its object name, else a label's text, else its class.
QString nameOf(const QWidget* widget) {
    if (!widget->objectName().isEmpty())
        return widget->objectName();
    if (const auto* label = qobject_cast<const QLabel*>(widget))
        return QStringLiteral("label ") + label->text();
    return QString::fromLatin1(widget->metaObject()->className());
}

// Every control shown on the panel lies inside it and clear of the others;
// panels inside it are looked into the same way.
void expectNothingOverlaps(const QWidget* panel) {
    // Only direct children that are visible and not windows count, so hidden controls and dialogs
    // parented here are ignored.
    const QList<QWidget*> shown = [&] {
        QList<QWidget*> children;
        for (QWidget* child : panel->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (child->isVisible() && !child->isWindow())
                children.push_back(child);
        return children;
    }();
    for (qsizetype i = 0; i < shown.size(); ++i) {
        const QWidget* one = shown[i];
        // Both geometries are in the panel's coordinates, so containment compares like with like.
        EXPECT_TRUE(panel->rect().contains(one->geometry()))
            << nameOf(one).toStdString() << " at " << describe(one->geometry()) << " outside "
            << nameOf(panel).toStdString() << " " << describe(panel->rect());
        // Each pair is checked once, by starting j after i.
        for (qsizetype j = i + 1; j < shown.size(); ++j)
            EXPECT_FALSE(one->geometry().intersects(shown[j]->geometry()))
                << nameOf(one).toStdString() << " " << describe(one->geometry()) << " overlaps "
                << nameOf(shown[j]).toStdString() << " " << describe(shown[j]->geometry());
        if (isPanel(one))
            expectNothingOverlaps(one);
    }
}

std::vector<int> columnWidths(TForm1& form, const char* name) {
    auto* grid = control<QTableView>(form, name);
    // A page not brought forward may not have been laid out, so it is brought forward and pending
    // events are run before reading widths.
    bringPageForward(grid);
    QCoreApplication::processEvents();
    std::vector<int> widths;
    for (int column = 0; column < grid->horizontalHeader()->count(); ++column)
        widths.push_back(grid->columnWidth(column));
    return widths;
}

int sum(const std::vector<int>& widths) {
    return std::accumulate(widths.begin(), widths.end(), 0);
}

struct Seen {
    QSize picture;
    QSize memo;
    std::vector<int> list;
    std::vector<int> categories;
};

Seen seenOn(TForm1& form) {
    // The grid widths are read first; then the card page is brought forward for the picture and
    // memo sizes.
    Seen seen{{}, {}, columnWidths(form, "gridList"), columnWidths(form, "gridMainCateg")};
    bringPageForward(control<QWidget>(form, "TabInput"));
    QCoreApplication::processEvents();
    seen.picture = control<QLabel>(form, "Panel3")->size();
    seen.memo = control<QPlainTextEdit>(form, "Memo1")->size();
    return seen;
}

struct SizeCase {
    const char* what;
    std::optional<QSize> outer; // none: the screen's own size
    bool grows;
};

TEST_F(GrowingLayout, NothingOverlapsAndTheRoomGoesToThePictureTheBoxesAndTheMemo) {
    const QSize screen = QGuiApplication::primaryScreen()->availableGeometry().size();
    const bool smallScreen =
        screen.width() < designedOuterSize.width() || screen.height() < designedOuterSize.height();
    const SizeCase cases[] = {
        {"the designed size", designedOuterSize, false},
        {"1200 x 900", QSize(1200, 900), true},
        {"a screen smaller than the designed size", std::nullopt, false},
    };
    TForm1& form = openThreeCards();
    // The frame's size turns an outer size into the size passed to resize.
    const QSize frame = form.frameGeometry().size() - form.size();
    // The window opens at the designed size, or fills the screen when the screen is smaller.
    ASSERT_EQ(form.frameGeometry().size(), smallScreen ? screen : designedOuterSize);
    const Seen designed = seenOn(form);
    // The designed sizes are the baseline every case is compared with.
    ASSERT_EQ(designed.picture, QSize(120, 160));
    ASSERT_EQ(designed.list, std::vector<int>({40, 100, 100, 100, 100, 100, 100}));
    ASSERT_EQ(designed.categories, std::vector<int>(6, 98));
    for (const SizeCase& c : cases) {
        SCOPED_TRACE(c.what);
        // The screen-size case runs only on a small screen.
        if (!c.outer && !smallScreen)
            continue; // the run on a small screen has this case
        // For 1200 x 900, the window is resized to that size less the frame.
        form.resize((c.outer ? *c.outer : screen) - frame);
        const Seen seen = seenOn(form);
        for (QWidget* page : everyPage(form)) {
            SCOPED_TRACE(page->objectName().toStdString());
            bringPageForward(page);
            QCoreApplication::processEvents();
            expectNothingOverlaps(page);
        }
        // The gallery takes the list's place and leaves the rest as it was.
        QTest::mouseClick(control<QToolButton>(form, "showAsGallery"), Qt::LeftButton);
        bringPageForward(control<QWidget>(form, "TabDisply"));
        QCoreApplication::processEvents();
        expectNothingOverlaps(control<QWidget>(form, "TabDisply"));
        // The gallery must take exactly the list's place.
        EXPECT_EQ(control<QWidget>(form, "gallery")->geometry(),
                  control<QWidget>(form, "gridList")->geometry());
        QTest::mouseClick(control<QToolButton>(form, "showAsList"), Qt::LeftButton);
        const auto* Image1 = control<QLabel>(form, "Image1");
        // The picture fills the contents of its frame.
        EXPECT_EQ(Image1->geometry(), control<QLabel>(form, "Panel3")->contentsRect());
        if (!c.grows) {
            EXPECT_EQ(seen.picture, designed.picture);
            EXPECT_EQ(seen.list, designed.list);
            EXPECT_EQ(seen.categories, designed.categories);
            continue;
        }
        // The cards' columns share the room equally, as they were designed
        // equal; the number column keeps its width.
        const int room = c.outer->width() - designedOuterSize.width();
        EXPECT_EQ(sum(seen.list), sum(designed.list) + room);
        EXPECT_EQ(seen.list[0], designed.list[0]);
        EXPECT_EQ(sum(seen.categories), sum(designed.categories) + room);
        for (const auto& [widths, designedWidths] :
             {std::pair(seen.list, designed.list), std::pair(seen.categories, designed.categories)})
            for (std::size_t column = 1; column < widths.size(); ++column)
                EXPECT_NEAR(widths[column], designedWidths[column] + room / 6, 1) << column;
        // The picture must grow past 1.5 times its designed width of 120.
        EXPECT_GT(seen.picture.width(), designed.picture.width() * 3 / 2);
        // Width times 4 close to height times 3 keeps the designed 120 x 160 shape.
        EXPECT_NEAR(seen.picture.width() * 4, seen.picture.height() * 3, 4);
        EXPECT_GT(seen.memo.width(), designed.memo.width());
        EXPECT_GT(seen.memo.height(), designed.memo.height());
    }
}

} // namespace
