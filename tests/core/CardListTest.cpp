/*
 * Exercises CardList and the list helpers over shared card references, comparing cards by identity
 * so a test can tell a shared card from a copied one. It covers out-of-range errors that leave the
 * list unchanged and shifting on delete and insert. It also covers numbering by newCard, sharing
 * in copyList, the index kept by removeCardOnView, clearCatalogue, and the revision that moves
 * with every change and travels with copies.
 */
#include "core/CardList.h"
#include "core/ListTool.h"

#include <gtest/gtest.h>

namespace {

CardRef cardNamed(const std::string& name) {
    auto card = std::make_shared<TCard>();
    card->Name = name;
    return card;
}

TEST(CardList, ItemAndDeleteOutsideTheListRaiseTheIndexErrorAndLeaveTheList) {
    CardList list;
    list.append(cardNamed("a"));
    list.append(cardNamed("b"));
    // With two cards, 2 is one past the end and is refused like -1 and 7; the error keeps the
    // index and shows it in its message.
    for (long long index : {-1LL, 2LL, 7LL}) {
        try {
            list.item(index);
            ADD_FAILURE() << "item " << index << " did not raise";
        } catch (const ListIndexError& error) {
            EXPECT_EQ(error.index(), index);
            EXPECT_EQ(std::string(error.what()),
                      "リストのインデックスが範囲を超えています (" + std::to_string(index) + ")");
        }
        EXPECT_THROW(list.deleteAt(index), ListIndexError);
        EXPECT_EQ(list.count(), 2);
    }
}

TEST(CardList, DeleteMovesLaterCardsUpAndIndexOfFindsTheFirstPosition) {
    CardList list;
    auto a = cardNamed("a"), b = cardNamed("b"), c = cardNamed("c");
    list.append(a);
    list.append(b);
    list.append(c);
    list.deleteAt(0);
    EXPECT_EQ(list.item(0), b);
    EXPECT_EQ(list.item(1), c);
    EXPECT_EQ(list.indexOf(c), 1);
    EXPECT_EQ(list.indexOf(a), -1);
}

TEST(CardList, InsertPutsTheCardAtAnyPlaceUpToTheEndAndRefusesBeyond) {
    CardList list;
    auto a = cardNamed("a"), b = cardNamed("b"), c = cardNamed("c");
    list.append(b);
    list.insert(0, a);
    // Position 2 equals the count here, so the card is appended.
    list.insert(2, c);
    EXPECT_EQ(list.item(0), a);
    EXPECT_EQ(list.item(1), b);
    EXPECT_EQ(list.item(2), c);
    // view keeps its own sequence: the insert into list below leaves it at three cards.
    CardList view = list;
    list.insert(1, cardNamed("d"));
    EXPECT_EQ(view.count(), 3) << "a list sharing the cards keeps its own";
    EXPECT_THROW(list.insert(-1, a), ListIndexError);
    // 5 lies past the count of 4, beyond the last place insert accepts.
    EXPECT_THROW(list.insert(5, a), ListIndexError);
    EXPECT_EQ(list.count(), 4);
}

TEST(NewCard, NumbersFollowTheCountNotTheHighestNumber) {
    CardList cardList;
    newCard(cardList);
    newCard(cardList);
    newCard(cardList);
    EXPECT_EQ(cardList.item(0)->Number, "1");
    EXPECT_EQ(cardList.item(2)->Number, "3");
    cardList.deleteAt(1);
    // After the delete two cards remain, so the new card is numbered 3 again, the count plus one,
    // beside the existing card 3.
    newCard(cardList);
    EXPECT_EQ(cardList.item(2)->Number, "3");
    EXPECT_EQ(cardList.item(2)->Name, "");
}

TEST(CopyList, TargetHoldsExactlyTheSourceCardsSharedNotCopied) {
    CardList source, target;
    source.append(cardNamed("a"));
    source.append(cardNamed("b"));
    target.append(cardNamed("x"));
    target.append(cardNamed("y"));
    target.append(cardNamed("z"));
    copyList(source, target);
    ASSERT_EQ(target.count(), 2);
    EXPECT_EQ(source.count(), 2);
    EXPECT_EQ(target.item(0), source.item(0));
    // The edit through target shows in source because copyList shares the card references rather
    // than copying cards.
    target.item(1)->Name = "changed";
    EXPECT_EQ(source.item(1)->Name, "changed");
}

TEST(RemoveCardOnView, RemovesFromBothListsWhereverTheCardStandsInTheCatalogue) {
    CardList cardList, dispList;
    for (auto name : {"a", "b", "c"})
        cardList.append(cardNamed(name));
    dispList.append(cardList.item(2));
    dispList.append(cardList.item(0));
    int currentIndex = 0;
    // currentIndex 0 picks c, which sits last in cardList; c leaves both lists and the index stays
    // 0, now on a.
    removeCardOnView(cardList, dispList, currentIndex);
    EXPECT_EQ(cardList.count(), 2);
    EXPECT_EQ(cardList.item(0)->Name, "a");
    EXPECT_EQ(cardList.item(1)->Name, "b");
    EXPECT_EQ(dispList.count(), 1);
    EXPECT_EQ(currentIndex, 0);

    // Removing the only card left in the view sets the index to -1 and leaves b in the catalogue.
    removeCardOnView(cardList, dispList, currentIndex);
    EXPECT_EQ(dispList.count(), 0);
    EXPECT_EQ(currentIndex, -1);
    EXPECT_EQ(cardList.count(), 1);
}

TEST(RemoveCardOnView, TheLastCardOfTheViewMovesTheIndexToTheNewLast) {
    CardList cardList, dispList;
    for (auto name : {"a", "b", "c"})
        cardList.append(cardNamed(name));
    copyList(cardList, dispList);
    int currentIndex = 2;
    // Index 2 was the last of three, so after the removal it moves to 1, the new last card b.
    removeCardOnView(cardList, dispList, currentIndex);
    EXPECT_EQ(currentIndex, 1);
    EXPECT_EQ(dispList.item(currentIndex)->Name, "b");
}

TEST(ClearCatalogue, DropsReferencesButCardsLiveWhileHeldElsewhere) {
    CardList cardList, dispList;
    cardList.append(cardNamed("a"));
    copyList(cardList, dispList);
    CardRef held = cardList.item(0);
    clearCatalogue(cardList, dispList);
    EXPECT_TRUE(cardList.empty());
    EXPECT_TRUE(dispList.empty());
    EXPECT_EQ(held->Name, "a");
}

} // namespace

namespace {

TEST(CardListRevision, ChangesWithEveryChangeAndTravelsWithCopies) {
    CardList list;
    std::uint64_t seen = list.revision();
    auto expectNew = [&](const char* step) {
        EXPECT_NE(list.revision(), seen) << step;
        seen = list.revision();
    };
    list.append(cardNamed("a"));
    expectNew("append");
    list.append(cardNamed("b"));
    expectNew("append");
    list.deleteAt(0);
    expectNew("delete");
    CardList copy = list;
    // A copy carries the same revision as the list it was taken from.
    EXPECT_EQ(copy.revision(), list.revision());
    CardList other;
    other.append(cardNamed("c"));
    list = other;
    expectNew("assign");
    list.clear();
    expectNew("clear");
    copy = std::move(other);
    // After the move, the moved-from list no longer reports the copy's revision.
    EXPECT_NE(other.revision(), copy.revision());
}

} // namespace
