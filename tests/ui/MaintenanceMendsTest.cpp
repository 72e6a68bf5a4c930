/*
 * Checks how maintenance commands treat the card page. Each command first stores the edited boxes
 * into the shown card. Renumbering and ID reassignment refresh the boxes, so the next page move
 * does not write the old value back. A reorder that drops the shown card moves the page to the
 * first card of the view, and a reorder that leaves no card shows none. Each test opens
 * threeCards() and drives the window through the fixture helpers.
 */
#include "tests/ui/MaintenanceFixture.h"

#include <QToolButton>

namespace {

using MaintenanceOnCardPage = MaintenanceFixture;

TEST_F(MaintenanceOnCardPage, EveryCommandStoresTheBoxesBackFirst) {
    // Each item gets a fresh window, closed and reset at the end of the pass, so no command sees
    // another's changes.
    for (const char* item : {"RefreshNumber", "RefreshID", "submenuSortKind"}) {
        openThreeCards();
        control<QLineEdit>(*window_, "editPrice")->setText(QStringLiteral("300"));
        run(item);
        EXPECT_EQ(card(0).Price, "300") << item;
        EXPECT_EQ(box("editPrice"), QStringLiteral("300")) << item;
        closeWindow();
        window_.reset();
    }
}

TEST_F(MaintenanceOnCardPage, RenumberingShowsTheNewNumberSoPagingKeepsIt) {
    openThreeCards();
    // Moving to the last card shows カード3, which the kind reorder puts second in the view.
    QTest::mouseClick(control<QToolButton>(*window_, "btnGoTail"), Qt::LeftButton);
    run("submenuSortKind"); // the view becomes cards 1, 3, 2
    EXPECT_EQ(box("editName"), card3);
    EXPECT_EQ(counter(), QStringLiteral("2 / 3"));

    run("RefreshNumber");
    EXPECT_EQ(box("editName"), card3);
    EXPECT_EQ(box("editNumber"), QStringLiteral("2"));
    // Moving on stores the boxes back into カード3; its Number staying 2 shows the box held the new
    // number, not the old 3.
    QTest::mouseClick(control<QToolButton>(*window_, "btnGoNext"), Qt::LeftButton);
    EXPECT_EQ(stored(&TCard::Number), (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_EQ(box("editNumber"), QStringLiteral("3"));
}

TEST_F(MaintenanceOnCardPage, ReassigningShowsTheNewNumberSoPagingKeepsIt) {
    openWithSpoiltIDs();
    ASSERT_EQ(box("editID"), QStringLiteral("old"));
    run("RefreshID");
    EXPECT_EQ(box("editID"), QStringLiteral("a - 1"));
    EXPECT_EQ(counter(), QStringLiteral("1 / 3"));
    // Moving on stores the first card's boxes; its ID stays a - 1 rather than returning to old.
    QTest::mouseClick(control<QToolButton>(*window_, "btnGoNext"), Qt::LeftButton);
    EXPECT_EQ(stored(&TCard::ID), (std::vector<std::string>{"a - 1", "b - 1", "a - 2"}));
}

TEST_F(MaintenanceOnCardPage, AReorderThatDropsTheShownCardShowsTheFirstCardOfTheView) {
    openThreeCards();
    QTest::mouseClick(control<QToolButton>(*window_, "btnGoNext"), Qt::LeftButton);
    ASSERT_EQ(box("editName"), card2);
    window_->catalogue().mainTable.setCell(0, 2, "Z"); // kind B stands in no row
    run("submenuSortKind");
    EXPECT_EQ(viewNames(), QStringList({card1, card3}));
    EXPECT_EQ(box("editName"), card1);
    EXPECT_EQ(counter(), QStringLiteral("1 / 2"));

    control<QLineEdit>(*window_, "editPrice")->setText(QStringLiteral("500"));
    // The price lands on カード1 only, so the page really points at the first card of the new view
    // and not at the dropped カード2.
    QTest::mouseClick(control<QToolButton>(*window_, "btnGoNext"), Qt::LeftButton);
    EXPECT_EQ(stored(&TCard::Price), (std::vector<std::string>{"500", "", ""}));
}

TEST_F(MaintenanceOnCardPage, AReorderThatEmptiesTheViewShowsNoCard) {
    openThreeCards();
    // With both rows replaced, the kind reorder keeps no card and says there is no data.
    window_->catalogue().mainTable.setCell(0, 1, "Y");
    window_->catalogue().mainTable.setCell(0, 2, "Z");
    // Clears earlier messages so only the reorder's message is counted.
    takeMessages();
    run("submenuSortKind");
    const auto messages = takeMessages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, QStringLiteral("対応するデータが存在しません\r\n"));
    EXPECT_EQ(box("editName"), QString());
    EXPECT_EQ(counter(), QString());
    EXPECT_FALSE(control<QLineEdit>(*window_, "editName")->isEnabled());

    showPage("TabSetting"); // leaving the page stores nothing into any card
    EXPECT_EQ(catalogueNames(), QStringList({card1, card2, card3}));
}

} // namespace
