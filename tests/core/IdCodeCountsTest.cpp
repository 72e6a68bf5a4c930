/*
 * Checks that the catalogue's per-code counts, read through nextIDNum, agree with getIDNum's count
 * over every card. A random run of 3000 steps mixes new cards, copies, deletes, ID edits,
 * renumberings, display choices, file opens and new catalogues, and checks every listed kind after
 * each step. A scripted run then traces the expected next numbers through single changes at the
 * edges.
 */
#include "core/Catalogue.h"
#include "core/CatalogueReplacement.h"
#include "core/IdNumbers.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>

// The catalogue keeps a count of cards per identification code so that the
// kind box need not go over every card; the counts must always give what
// counting every card gives.
namespace {

// The kinds include one missing from the table and the empty kind.
const char* const kinds[] = {"A", "B", "C", "D", "X", ""};
// The IDs include an empty one, one without a separator, one with an extra part, one with no code
// and one with nothing after the separator.
const char* const ids[] = {"", "a - 1", "a - 9", "b - 2", "c", "c - x - 2", " - 4", "b - "};

class IdCodeCountsTest : public ::testing::Test {
protected:
    struct KindRow {
        const char* kind;
        const char* code;
    };

    void SetUp() override {
        // D has no code; X stands in no row, so both number with the empty code.
        const KindRow rows[] = {{"A", "a"}, {"B", "b"}, {"C", "c"}, {"D", ""}, {"B", "bb"}};
        catalogue.mainTable.setRowCount(10);
        int row = 1;
        for (const auto& [kind, code] : rows) {
            catalogue.mainTable.setCell(0, row, kind);
            catalogue.mainTable.setCell(1, row++, code);
        }
    }

    void expectEveryKindNumberedAsACountGives(const std::string& after) {
        for (const char* kind : kinds)
            ASSERT_EQ(catalogue.nextIDNum(kind),
                      getIDNum(catalogue.cardList, catalogue.mainTable, kind))
                << "kind " << kind << " after " << after;
    }

    // Gives the card at that index of the catalogue a kind and an ID, the
    // ID as the card page stores it back.
    void label(int index, const char* kind, const char* id) {
        TCard& card = *catalogue.cardList.item(index);
        card.Kind = kind;
        // The kind is set directly, while the ID goes through storeID, which must keep the counts
        // in step.
        catalogue.storeID(card, id);
    }

    Catalogue catalogue;
};

TEST_F(IdCodeCountsTest, FollowTheCardsThroughEveryCommand) {
    std::mt19937 random(20261215);
    const auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
    const std::function<std::string()> steps[] = {
        [&] { return "new card " + std::to_string(catalogue.addNewCard()); },
        [&] {
            if (catalogue.dispList.empty())
                return std::string("no copy");
            catalogue.copyCardOnView(pick(catalogue.dispList.count()));
            return std::string("copy");
        },
        [&] {
            if (catalogue.dispList.empty())
                return std::string("no delete");
            catalogue.currentIndex = pick(catalogue.dispList.count());
            catalogue.deleteCardOnView();
            return std::string("delete");
        },
        [&] {
            if (catalogue.cardList.empty())
                return std::string("no ID edit");
            const int at = pick(catalogue.cardList.count());
            label(at, kinds[pick(std::size(kinds))], ids[pick(std::size(ids))]);
            return "ID edit of card " + std::to_string(at);
        },
        [&] {
            // A card removed from the catalogue while its page still showed it.
            auto gone = std::make_shared<TCard>();
            catalogue.storeID(*gone, ids[pick(std::size(ids))]);
            return std::string("ID edit of a card out of the catalogue");
        },
        [&] {
            catalogue.renumberIDs();
            return std::string("renumbering of IDs");
        },
        [&] {
            catalogue.selectDisplay(pick(2) == 0, kinds[pick(std::size(kinds))]);
            return std::string("display choice");
        },
        [&] {
            // When canRenumberSerials is false, the view is widened to every card before
            // renumbering.
            if (!catalogue.canRenumberSerials())
                catalogue.showAll();
            catalogue.renumberSerials();
            return std::string("renumbering of serials");
        },
        [&] {
            // A catalogue to read into is given up to three cards with random IDs and then taken
            // over as an opened file.
            Catalogue read = catalogueToReadInto(catalogue);
            for (int i = pick(4); i > 0; --i) {
                auto card = std::make_shared<TCard>();
                card->ID = ids[pick(std::size(ids))];
                read.cardList.append(card);
            }
            takeReadCatalogue(catalogue, std::move(read));
            catalogue.showAll();
            return std::string("open of another file");
        },
        [&] {
            catalogue.makeNew();
            return std::string("new catalogue");
        },
    };
    for (int step = 0; step < 3000; ++step) {
        // New cards, copies and edits come more often than the rest, so the
        // catalogue grows between the steps that empty it.
        const int which = pick(3) == 0 ? pick(std::size(steps)) : pick(4);
        const std::string done = steps[which]();
        expectEveryKindNumberedAsACountGives(std::to_string(step) + ": " + done);
    }
}

TEST_F(IdCodeCountsTest, FollowTheEdgesOfSingleChanges) {
    for (int i = 0; i < 3; ++i)
        catalogue.addNewCard();
    label(0, "A", "a - 1");
    label(1, "A", "a - 2");
    label(2, "B", "b - 1");
    expectEveryKindNumberedAsACountGives("three labelled cards");
    // Two cards carry code a, so the next A number is 3.
    EXPECT_EQ(catalogue.nextIDNum("A"), "a - 3");

    const struct {
        const char* what;
        std::function<void()> change;
        const char* nextA;
        const char* nextB;
    } changes[] = {
        {"an A card edited by hand to the code of B", [&] { label(1, "A", "bb - 5"); }, "a - 2",
         "bb - 2"},
        {"the same ID stored again", [&] { label(1, "A", "bb - 5"); }, "a - 2", "bb - 2"},
        {"the last card of code a deleted",
         [&] {
             // Card 0, a - 1, is the last card carrying code a once card 1 moved to bb, so a count
             // of 0 gives a - 1.
             catalogue.currentIndex = 0;
             catalogue.deleteCardOnView();
         },
         "a - 1", "bb - 2"},
        {"IDs renumbered by kind", [&] { catalogue.renumberIDs(); }, "a - 2", "bb - 2"},
        {"a new card without an ID", [&] { catalogue.addNewCard(); }, "a - 2", "bb - 2"},
        {"two cards of code a appended",
         [&] {
             // Appending two cards of code a to the one left after renumbering makes three, so the
             // next is a - 4; the numbers 7 and 8 play no part.
             const std::vector<CardRef> cards = {std::make_shared<TCard>(),
                                                 std::make_shared<TCard>()};
             cards[0]->ID = "a - 7";
             cards[1]->ID = "a - 8";
             catalogue.appendCards(cards);
         },
         "a - 4", "bb - 2"},
    };
    // The view shows every card, so view index 0 is catalogue card 0 for the delete.
    catalogue.showAll();
    for (const auto& change : changes) {
        // Each change runs on the state the previous ones left, so the expected numbers follow in
        // order.
        change.change();
        EXPECT_EQ(catalogue.nextIDNum("A"), change.nextA) << change.what;
        EXPECT_EQ(catalogue.nextIDNum("B"), change.nextB) << change.what;
        expectEveryKindNumberedAsACountGives(change.what);
    }
}

} // namespace
