/*
 * Tests the maintenance menu: when renumbering is offered, what renumbering and ID reassignment
 * do, that cancelling either confirmation changes nothing, which table column each reorder item
 * reads, and that a reorder shows a cancellable progress box. Tests compare three orders: the
 * view, the catalogue and the list grid. A reorder changes only the view and the list, and
 * renumbering then makes the catalogue take the view's order. ReorderProgress holds the work in a
 * HeldWork so the box can be answered, and ends it before the base teardown.
 */
#include "tests/ui/MaintenanceFixture.h"

#include "tests/ui/HeldWork.h"

#include <functional>

namespace {

using MaintenanceMenu = MaintenanceFixture;

TEST_F(MaintenanceMenu, RenumberingIsOfferedOnlyWhileTheViewHoldsEveryCard) {
    Catalogue catalogue = threeCards();
    // Every card gets rank R, so the cmbCond2 filter on R is one that every card meets.
    for (const auto& card : catalogue.cardList)
        card->Rank = "R";
    writeDefaultFile(catalogue);
    open();
    struct Step {
        const char* what;
        std::function<void()> act;
        bool offered;
    };
    // The steps run in order on one window, each starting from the view the last one left;
    // renumbering must be offered exactly when the view holds every card.
    const Step steps[] = {
        {"every card on view", [] {}, true},
        {"a filter that leaves one card", [this] { pickUp("cmbCond0", "B"); }, false},
        {"show everything", [this] { showAll(); }, true},
        {"a filter every card meets", [this] { pickUp("cmbCond2", "R"); }, true},
        {"a reorder that drops a card",
         [this] {
             window_->catalogue().mainTable.setCell(0, 2, "Z");
             run("submenuSortKind");
         },
         false},
        {"show everything again", [this] { showAll(); }, true},
    };
    for (const Step& step : steps) {
        step.act();
        EXPECT_EQ(renumberOffered(), step.offered) << step.what;
        // Whatever the view, ID reassignment and every reorder item stay enabled.
        for (const char* always :
             {"RefreshID", "submenuSortKind", "submenuSortSeason", "submenuRank",
              "submenuSortPlace", "submenuSortBrand", "submenuSortColor"})
            EXPECT_TRUE(control<QAction>(*window_, always)->isEnabled()) << step.what << always;
    }
}

TEST_F(MaintenanceMenu, RenumberingAfterAReorderMakesTheViewTheCatalogueOrder) {
    openThreeCards();
    run("submenuSortKind");
    ASSERT_EQ(viewNames(), QStringList({card1, card3, card2}));
    EXPECT_EQ(catalogueNames(), QStringList({card1, card2, card3}));
    // Clears earlier messages so only the confirmation is counted.
    takeMessages();

    run("RefreshNumber");
    const auto messages = takeMessages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, QStringLiteral("通し番号 の付け替えを行いますか？"));
    EXPECT_EQ(messages[0].buttons, MsgButton::ok | MsgButton::cancel);
    // No answer is queued, and the change taking place shows the confirmation went ahead: the
    // catalogue now runs 1, 3, 2 and its numbers restart at 1.
    EXPECT_EQ(catalogueNames(), QStringList({card1, card3, card2}));
    EXPECT_EQ(stored(&TCard::Number), (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_EQ(viewNames(), QStringList({card1, card3, card2}));
    EXPECT_EQ(listNames(), QStringList({card1, card3, card2}));
}

TEST_F(MaintenanceMenu, ReassigningNumbersEveryCardOfTheCatalogueEvenOutsideTheView) {
    openWithSpoiltIDs();
    pickUp("cmbCond0", "B");
    ASSERT_EQ(viewNames(), QStringList({card2}));
    takeMessages();

    run("RefreshID");
    const auto messages = takeMessages();
    ASSERT_EQ(messages.size(), 1u) << "nothing is shown after the confirmation";
    EXPECT_EQ(messages[0].text, QStringLiteral("識別番号 の付け替えを行いますか？"));
    // IDs count within each kind over the whole catalogue: the two a cards get 1 and 2, the b card
    // gets 1, though only カード2 is on view.
    EXPECT_EQ(stored(&TCard::ID), (std::vector<std::string>{"a - 1", "b - 1", "a - 2"}));
    EXPECT_EQ(viewNames(), QStringList({card2}));
}

TEST_F(MaintenanceMenu, CancelLeavesCardsListsAndBoxesAsTheyWere) {
    for (const char* item : {"RefreshNumber", "RefreshID"}) {
        openWithSpoiltIDs();
        run("submenuSortKind");
        // The typed name must still be in the box after the cancel.
        control<QLineEdit>(*window_, "editName")->setText(QStringLiteral("typed"));
        const QString shownCounter = counter();
        takeMessages();

        // The queued answer cancels the confirmation the command shows.
        answerNext({mrCancel});
        run(item);
        EXPECT_EQ(takeMessages().size(), 1u) << item;
        EXPECT_EQ(catalogueNames(), QStringList({card1, card2, card3})) << item;
        EXPECT_EQ(viewNames(), QStringList({card1, card3, card2})) << item;
        EXPECT_EQ(listNames(), QStringList({card1, card3, card2})) << item;
        EXPECT_EQ(stored(&TCard::Number), (std::vector<std::string>{"1", "2", "3"})) << item;
        EXPECT_EQ(stored(&TCard::ID), (std::vector<std::string>{"old", "old", "old"})) << item;
        EXPECT_EQ(box("editName"), QStringLiteral("typed")) << item;
        EXPECT_EQ(counter(), shownCounter) << item;
        closeWindow();
        window_.reset();
    }
}

TEST_F(MaintenanceMenu, RenumberingRefusesAViewThatShrankSinceTheMenuOpened) {
    openThreeCards();
    ASSERT_TRUE(renumberOffered());
    pickUp("cmbCond0", "A");
    takeMessages();
    // The menu was opened while every card was on view; the command checks the now narrower view
    // again, asks nothing and leaves order and numbers as they were.
    run("RefreshNumber");
    EXPECT_TRUE(takeMessages().empty());
    EXPECT_EQ(catalogueNames(), QStringList({card1, card2, card3}));
    EXPECT_EQ(stored(&TCard::Number), (std::vector<std::string>{"1", "2", "3"}));
}

TEST_F(MaintenanceMenu, ReorderingAFilteredViewKeepsTheCardsOutsideItOut) {
    openThreeCards();
    // Rows 1 and 2 of the kind column are swapped, so the reorder must keep cards outside the
    // filter out even though the column now lists B.
    window_->catalogue().mainTable.setCell(0, 1, "B");
    window_->catalogue().mainTable.setCell(0, 2, "A");
    pickUp("cmbCond0", "A");
    run("submenuSortKind");
    EXPECT_EQ(viewNames(), QStringList({card1, card3}));
    EXPECT_EQ(catalogueNames(), QStringList({card1, card2, card3}));
}

// Each reorder item reads the table column that offers its field's choices;
// the columns hold r, q, p in rows 1 to 3 and the cards p, q, r, so only the
// right column keeps every card and turns their order round.
TEST_F(MaintenanceMenu, EachReorderItemFollowsItsOwnTableColumn) {
    // extendedTable picks expTable over mainTable; column is the table column for item's choices,
    // and field is the card field set to match.
    struct Case {
        const char* item;
        bool extendedTable;
        int column;
        CardMember field;
    };
    const Case cases[] = {
        {"submenuSortKind", false, 0, &TCard::Kind},
        {"submenuSortSeason", false, 2, &TCard::Season},
        {"submenuRank", false, 3, &TCard::Rank},
        {"submenuSortPlace", false, 4, &TCard::Storage},
        {"submenuSortBrand", true, 1, &TCard::Brand},
        {"submenuSortColor", false, 5, &TCard::Extra1},
    };
    for (const Case& c : cases) {
        Catalogue catalogue = threeCards();
        // expTable is given its rows before any cell is written, since the brand case writes rows
        // 1 to 3 of it.
        catalogue.expTable.setRowCount(20);
        CategoryTable& table = c.extendedTable ? catalogue.expTable : catalogue.mainTable;
        const char* values[] = {"p", "q", "r"};
        for (int i = 0; i < 3; ++i) {
            (*catalogue.cardList.item(i)).*c.field = values[i];
            // Card i gets values[i] and row i+1 gets values[2-i]: カード3 holds r, which is row 1, so
            // it comes first and the view runs 3, 2, 1.
            table.setCell(c.column, i + 1, values[2 - i]);
        }
        writeDefaultFile(catalogue);
        open();
        takeMessages();
        run(c.item);
        EXPECT_EQ(viewNames(), QStringList({card3, card2, card1})) << c.item;
        EXPECT_EQ(listNames(), QStringList({card3, card2, card1})) << c.item;
        EXPECT_EQ(catalogueNames(), QStringList({card1, card2, card3})) << c.item;
        EXPECT_TRUE(takeMessages().empty()) << c.item << ": a reorder asks nothing";
        closeWindow();
        window_.reset();
    }
}

TEST_F(MaintenanceMenu, RenumberingEmptyListsChangesNothingAndSaysThereIsNoData) {
    // No catalogue is written here, so both lists are empty and an empty view counts as holding
    // every card.
    open();
    EXPECT_TRUE(renumberOffered());
    takeMessages();
    run("RefreshNumber");
    const auto messages = takeMessages();
    ASSERT_EQ(messages.size(), 2u);
    // The first message is the confirmation; the second says there is no data.
    EXPECT_EQ(messages[1].text, QStringLiteral("対応するデータが存在しません\r\n"));
    EXPECT_TRUE(window_->catalogue().cardList.empty());
}

TEST_F(MaintenanceMenu, AReorderReadsACategoryCellStillBeingEdited) {
    openThreeCards();
    showPage("TabSetting");
    control<QTabWidget>(*window_, "pgSet")->setCurrentIndex(0);
    auto* grid = control<QTableView>(*window_, "gridMainCateg");
    const QModelIndex firstKind = grid->model()->index(0, 0);
    grid->setCurrentIndex(firstKind);
    grid->edit(firstKind);
    // The open editor of grid cell (0, 0) is found through indexWidget; B is typed into it but not
    // committed.
    auto* editor = qobject_cast<QLineEdit*>(grid->indexWidget(firstKind));
    ASSERT_NE(editor, nullptr);
    editor->setText(QStringLiteral("B"));
    run("submenuSortKind");
    EXPECT_EQ(viewNames(), QStringList({card2}));
    // The reorder took the typed B, and grid row 0 is table row 1 of column 0, which now holds B.
    EXPECT_EQ(window_->catalogue().mainTable.cell(0, 1), "B");
}

// A reorder shows its box at once, held until the user has answered it.
struct ReorderBoxCase {
    const char* what;
    bool cancel;
    QStringList viewed;
};

class ReorderProgress : public MaintenanceFixture,
                        public testing::WithParamInterface<ReorderBoxCase> {
protected:
    void TearDown() override {
        held_.end();
        MaintenanceFixture::TearDown();
    }

    HeldWork held_;
};

TEST_P(ReorderProgress, ShowsItsBoxAndACancelLeavesTheViewAsItWas) {
    const ReorderBoxCase& c = GetParam();
    openThreeCards();
    held_.answerFirstBox(c.cancel);
    run("submenuSortKind");
    EXPECT_TRUE(held_.goes()) << c.what;
    EXPECT_EQ(held_.seen().title, QStringLiteral("並べ替え"));
    EXPECT_EQ(held_.seen().text, QStringLiteral("カードを並べ替えています…"));
    EXPECT_TRUE(held_.seen().offeredCancel);
    EXPECT_EQ(viewNames(), c.viewed) << c.what;
    EXPECT_EQ(listNames(), c.viewed) << c.what;
    EXPECT_EQ(catalogueNames(), QStringList({card1, card2, card3})) << c.what;
}

// A cancel leaves the view in catalogue order; a reorder left to finish gives 1, 3, 2.
INSTANTIATE_TEST_SUITE_P(Answers, ReorderProgress,
                         testing::Values(ReorderBoxCase{"cancelled", true, {card1, card2, card3}},
                                         ReorderBoxCase{
                                             "left to finish", false, {card1, card3, card2}}));

} // namespace
