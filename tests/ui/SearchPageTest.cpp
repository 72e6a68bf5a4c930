/*
 * Tests the search page's listing, its pick-up filter, its show-all button and how its selection
 * drives the card page. Most tests build ten cards with openTenCards: names n1 to n10, kinds
 * alternating A and B, season S on the first three. Results are read from the list's model cells,
 * the count label, and the catalogue's dispList and currentIndex.
 */
#include "tests/ui/SearchPageFixture.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

using SearchPage = SearchPageFixture;

TEST_F(SearchPage, EnteringThePageListsTheViewWithPositionsAndCount) {
    TForm1& form = openTenCards();
    auto* gridList = control<QTableView>(form, "gridList");
    EXPECT_EQ(gridList->model()->rowCount(), 10);
    EXPECT_EQ(control<QLabel>(form, "pnlSearchCount")->text(), QStringLiteral("10"));
    // Column 0 shows each row's position counted from 1.
    EXPECT_EQ(cell(0, 0), QStringLiteral("1"));
    EXPECT_EQ(cell(9, 1), QStringLiteral("n10"));
    EXPECT_EQ(cell(9, 2), QStringLiteral("B"));
    EXPECT_EQ(gridList->model()->headerData(1, Qt::Horizontal).toString(),
              QStringLiteral("品　名"));
}

// Kind A and season S meet only n1 and n3, so two rows stay, and n3 is shown at position 2.
TEST_F(SearchPage, PickUpKeepsWhatMeetsEveryConditionAndSelectsTheEmptyDisplayEntry) {
    TForm1& form = openTenCards();
    auto* cmbCond0 = control<QComboBox>(form, "cmbCond0");
    cmbCond0->setEditText("A");
    control<QComboBox>(form, "cmbCond1")->setEditText("S");
    QTest::mouseClick(control<QPushButton>(form, "btnPickUp"), Qt::LeftButton);
    EXPECT_EQ(form.catalogue().dispList.count(), 2);
    EXPECT_EQ(control<QLabel>(form, "pnlSearchCount")->text(), QStringLiteral("2"));
    EXPECT_EQ(cell(1, 1), QStringLiteral("n3"));
    EXPECT_EQ(cell(1, 0), QStringLiteral("2"));
    // A pick-up switches the display choice to entry 1, as the test name says.
    EXPECT_EQ(control<QComboBox>(form, "cmbDisplay")->currentIndex(), 1);
    EXPECT_EQ(cmbCond0->currentText(), QStringLiteral("A"));

    // Show-all lists every card again and empties the first condition.
    QTest::mouseClick(control<QPushButton>(form, "btnDispAll"), Qt::LeftButton);
    EXPECT_EQ(form.catalogue().dispList.count(), 10);
    EXPECT_EQ(cmbCond0->currentText(), QString());
}

TEST_F(SearchPage, APickUpThatNobodyMeetsSaysSoAndListsNoRow) {
    TForm1& form = openTenCards();
    takeMessages();
    // The lower-case "a" meets no card, because the kinds are "A" and "B".
    control<QComboBox>(form, "cmbCond0")->setEditText("a");
    QTest::mouseClick(control<QPushButton>(form, "btnPickUp"), Qt::LeftButton);
    const auto messages = takeMessages();
    ASSERT_EQ(messages.size(), 1u);
    // The message text is compared whole, including its trailing CR LF.
    EXPECT_EQ(messages[0].text, QStringLiteral("対応するデータが存在しません\r\n"));
    EXPECT_TRUE(form.catalogue().dispList.empty());
    EXPECT_EQ(control<QTableView>(form, "gridList")->model()->rowCount(), 0);
    EXPECT_EQ(control<QLabel>(form, "pnlSearchCount")->text(), QStringLiteral("0"));

    QTest::mouseClick(control<QPushButton>(form, "btnDispAll"), Qt::LeftButton);
    EXPECT_EQ(control<QTableView>(form, "gridList")->model()->rowCount(), 10);
    EXPECT_EQ(control<QLabel>(form, "pnlSearchCount")->text(), QStringLiteral("10"));
    EXPECT_EQ(cell(9, 1), QStringLiteral("n10"));
}

// Row 10 is index 9, past the five B rows, so it moves to 4, the last; row 2 is index 1, which
// fits and is kept.
TEST_F(SearchPage, ASelectedRowBeyondAShorterListMovesToItsLastRow) {
    TForm1& form = openTenCards();
    struct Case {
        int selectedRow;
        int currentIndexAfter;
    } cases[] = {{10, 4}, {2, 1}};
    for (const auto& c : cases) {
        // Each case starts from the full list of ten, so the index it selects exists.
        QTest::mouseClick(control<QPushButton>(form, "btnDispAll"), Qt::LeftButton);
        selectRow(c.selectedRow);
        EXPECT_EQ(form.catalogue().currentIndex, c.selectedRow - 1);
        control<QComboBox>(form, "cmbCond0")->setEditText("B");
        QTest::mouseClick(control<QPushButton>(form, "btnPickUp"), Qt::LeftButton);
        ASSERT_EQ(form.catalogue().dispList.count(), 5);
        EXPECT_EQ(form.catalogue().currentIndex, c.currentIndexAfter) << c.selectedRow;
    }
}

TEST_F(SearchPage, PickingARowChoosesTheCardTheCardPageShowsNext) {
    TForm1& form = openTenCards();
    // Selecting grid row 4 sets the current card before the card page is entered, and the card
    // page then shows n4.
    selectRow(4);
    control<QTabWidget>(form, "pgMain")->setCurrentWidget(control<QWidget>(form, "TabInput"));
    EXPECT_EQ(control<QLineEdit>(form, "editName")->text(), QStringLiteral("n4"));
}

TEST_F(SearchPage, AnEmptyCatalogueShowsTheNoDataMessageOnEveryVisit) {
    // open() without cards gives an empty catalogue; the page is left for the settings page
    // between visits, so each visit is a fresh entry.
    TForm1& form = open();
    auto* pgMain = control<QTabWidget>(form, "pgMain");
    for (int visit = 0; visit < 2; ++visit) {
        pgMain->setCurrentWidget(control<QWidget>(form, "TabDisply"));
        EXPECT_EQ(takeMessages().size(), 1u);
        EXPECT_EQ(control<QTableView>(form, "gridList")->model()->rowCount(), 0);
        EXPECT_EQ(control<QLabel>(form, "pnlSearchCount")->text(), QStringLiteral("0"));
        pgMain->setCurrentWidget(control<QWidget>(form, "TabSetting"));
    }
}

} // namespace
