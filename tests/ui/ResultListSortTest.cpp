/*
 * Checks sorting the search page's result list by clicking its headings. A click sorts the cards
 * on view, a second click reverses them, and the heading is marked, while the catalogue keeps its
 * own order. openFiveCards writes the cards and shows the display tab, and clickHeading clicks the
 * middle of a heading. namesListed reads the names in the order shown, cadbe before any sort.
 * Further tests check that card-page paging follows the sorted order and that showing everything
 * drops the sort. The last checks that the sort's progress box, answered through HeldWork, can
 * cancel it.
 */
#include "tests/ui/SearchPageFixture.h"

#include "tests/ui/HeldWork.h"
#include "ui/encoding/Cp932.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

namespace {

// Column 0 holds the number heading, which sorts nothing.
constexpr int nameColumn = 1;
constexpr int kindColumn = 2;

// Five cards named c, a, d, b, e of kinds B, A, none, B, A, with the kind
// column of the main table listing B before A.
class ResultListSort : public SearchPageFixture {
protected:
    TForm1& openFiveCards() {
        Catalogue catalogue = threeCards();
        // Row 0 of the main table lists the kinds, B before A, and that order is the one the kind
        // column sorts by.
        catalogue.mainTable.setCell(0, 1, "B");
        catalogue.mainTable.setCell(0, 2, "A");
        // The three cards are dropped; only the kinds table is kept.
        catalogue.cardList.clear();
        const char* names[] = {"c", "a", "d", "b", "e"};
        const char* kinds[] = {"B", "A", "", "B", "A"};
        for (int i = 0; i < 5; ++i) {
            newCard(catalogue.cardList);
            catalogue.cardList.item(i)->Name = names[i];
            catalogue.cardList.item(i)->Kind = kinds[i];
        }
        writeDefaultFile(catalogue);
        TForm1& form = open();
        control<QTabWidget>(form, "pgMain")->setCurrentWidget(control<QWidget>(form, "TabDisply"));
        return form;
    }
    QHeaderView* headings() { return resultList()->horizontalHeader(); }
    void clickHeading(int column) {
        // The point is in viewport coordinates: the section's left edge plus half its width,
        // halfway down the header.
        const QPoint middle(headings()->sectionViewportPosition(column) +
                                headings()->sectionSize(column) / 2,
                            headings()->height() / 2);
        QTest::mouseClick(headings()->viewport(), Qt::LeftButton, {}, middle);
    }
    QString namesListed() {
        QString names;
        for (int row = 0; row < resultList()->model()->rowCount(); ++row)
            names += cell(row, nameColumn);
        return names;
    }
    QString nameOnCardPage() { return control<QLineEdit>(*window_, "editName")->text(); }
};

struct HeadingCase {
    const char* what;
    std::vector<int> clicks;
    const char* listed;
    int markedColumn; // -1: no mark
    Qt::SortOrder order;
};

class ResultListHeadings : public ResultListSort,
                           public testing::WithParamInterface<HeadingCase> {};

TEST_P(ResultListHeadings, AClickSortsTheViewAndMarksTheHeading) {
    const HeadingCase& c = GetParam();
    openFiveCards();
    for (int column : c.clicks)
        clickHeading(column);
    EXPECT_EQ(namesListed(), QString::fromLatin1(c.listed)) << c.what;
    EXPECT_EQ(headings()->sortIndicatorSection(), c.markedColumn) << c.what;
    if (c.markedColumn >= 0) {
        EXPECT_EQ(headings()->sortIndicatorOrder(), c.order) << c.what;
    }
    EXPECT_EQ(control<QLabel>(*window_, "pnlSearchCount")->text(), QStringLiteral("5"));
}

// Sorting by kind ascending takes the B cards in catalogue order, c then b, then the A cards a and
// e, then d without a kind, giving cbaed. Descending gives aecbd, with d still last. Three name
// clicks leave abcde ascending. The kind click then keeps that order among equal kinds, giving b
// c, a e, d: bcaed.
INSTANTIATE_TEST_SUITE_P(
    Cases, ResultListHeadings,
    testing::Values(
        HeadingCase{"names ascending", {nameColumn}, "abcde", nameColumn, Qt::AscendingOrder},
        HeadingCase{"names descending on the second click",
                    {nameColumn, nameColumn},
                    "edcba",
                    nameColumn,
                    Qt::DescendingOrder},
        HeadingCase{"kinds in the table's order, the card without a kind last",
                    {kindColumn},
                    "cbaed",
                    kindColumn,
                    Qt::AscendingOrder},
        HeadingCase{"kinds in the table's order reversed, the card without a kind still last",
                    {kindColumn, kindColumn},
                    "aecbd",
                    kindColumn,
                    Qt::DescendingOrder},
        HeadingCase{"another column starts ascending and keeps the order before among equals",
                    {nameColumn, nameColumn, nameColumn, kindColumn},
                    "bcaed",
                    kindColumn,
                    Qt::AscendingOrder},
        HeadingCase{"the number heading sorts nothing", {0}, "cadbe", -1, Qt::AscendingOrder}));

TEST_F(ResultListSort, TheCardPagePagesThroughTheSortedOrderFromTheChosenCard) {
    TForm1& form = openFiveCards();
    selectRow(4); // b
    clickHeading(nameColumn);
    clickHeading(nameColumn);
    // Descending order is edcba, so b now sits on row 3.
    EXPECT_EQ(resultList()->currentIndex().row(), 3) << "b stays chosen, on its new row";
    doubleClick(resultList()->currentIndex().row(), nameColumn);
    EXPECT_EQ(nameOnCardPage(), QStringLiteral("b"));
    // Paging follows the sorted order: after b comes a, the head is e, and after e comes d.
    auto* next = control<QToolButton>(form, "btnGoNext");
    QTest::mouseClick(next, Qt::LeftButton);
    EXPECT_EQ(nameOnCardPage(), QStringLiteral("a"));
    QTest::mouseClick(control<QToolButton>(form, "btnGoHead"), Qt::LeftButton);
    EXPECT_EQ(nameOnCardPage(), QStringLiteral("e"));
    QTest::mouseClick(next, Qt::LeftButton);
    EXPECT_EQ(nameOnCardPage(), QStringLiteral("d"));
    EXPECT_EQ(headings()->sortIndicatorSection(), nameColumn) << "paging keeps the view as sorted";
}

TEST_F(ResultListSort, ShowingEverythingAgainListsTheCatalogueOrderWithoutAMark) {
    TForm1& form = openFiveCards();
    clickHeading(nameColumn);
    QTest::mouseClick(control<QPushButton>(form, "btnDispAll"), Qt::LeftButton);
    EXPECT_EQ(namesListed(), QStringLiteral("cadbe"));
    EXPECT_EQ(headings()->sortIndicatorSection(), -1);
    clickHeading(nameColumn);
    EXPECT_EQ(namesListed(), QStringLiteral("abcde")) << "the next click starts ascending again";
    // card(0) is still c, so sorting rearranged the view and not the catalogue.
    EXPECT_EQ(card(0).Name, "c") << "the catalogue keeps its order";
}

// The sort shows its box at once and is held until the user has answered it.
struct SortBoxCase {
    const char* what;
    bool cancel;
    const char* listed;
    int markedColumn;
};

class SortProgress : public ResultListSort, public testing::WithParamInterface<SortBoxCase> {
protected:
    void TearDown() override {
        // The held sort is ended first, so nothing is still held when the base teardown runs.
        held_.end();
        ResultListSort::TearDown();
    }

    HeldWork held_;
};

TEST_P(SortProgress, ShowsItsBoxAndACancelLeavesTheViewAsItWas) {
    const SortBoxCase& c = GetParam();
    TForm1& form = openFiveCards();
    held_.answerFirstBox(c.cancel);
    clickHeading(nameColumn);
    EXPECT_TRUE(held_.goes()) << c.what;
    EXPECT_EQ(held_.seen().title, QStringLiteral("並べ替え"));
    EXPECT_EQ(held_.seen().text, QStringLiteral("一覧を並べ替えています…"));
    EXPECT_TRUE(held_.seen().offeredCancel);
    EXPECT_EQ(namesListed(), QString::fromLatin1(c.listed)) << c.what;
    EXPECT_EQ(headings()->sortIndicatorSection(), c.markedColumn) << c.what;
    // The sort reorders dispList itself once it finishes, putting a first; a cancel leaves c
    // first.
    EXPECT_EQ(form.catalogue().dispList.item(0)->Name, c.cancel ? "c" : "a") << c.what;
}

INSTANTIATE_TEST_SUITE_P(Answers, SortProgress,
                         testing::Values(SortBoxCase{"cancelled", true, "cadbe", -1},
                                         SortBoxCase{"left to finish", false, "abcde",
                                                     nameColumn}));

} // namespace
