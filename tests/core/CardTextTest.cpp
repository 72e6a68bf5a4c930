#include "core/CardText.h"
#include "core/CardArena.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace {

// 品名 in Shift-JIS, and a text longer than any short-string buffer.
const std::string sjisName = "\x95\x69\x96\xbc";
const std::string longText(300, '\x82');

TEST(CardText, HoldsWhatItIsGivenAndComparesByItsBytes) {
    struct Case {
        const char* what;
        CardText text;
        std::string expected;
    };
    std::string movedFrom = longText;
    const Case cases[] = {
        {"nothing", CardText(), ""},
        {"an empty string", CardText(std::string()), ""},
        {"a literal", CardText("abc"), "abc"},
        {"Shift-JIS bytes", CardText(sjisName), sjisName},
        {"a zero byte inside", CardText(std::string_view("a\0b", 3)), std::string("a\0b", 3)},
        {"a string moved in", CardText(std::move(movedFrom)), longText},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.text.view(), c.expected);
        EXPECT_EQ(c.text.size(), c.expected.size());
        EXPECT_EQ(c.text.empty(), c.expected.empty());
        EXPECT_EQ(c.text.str(), c.expected);
        EXPECT_TRUE(c.text == c.expected);
        EXPECT_TRUE(c.text == CardText(c.expected));
        EXPECT_FALSE(c.text == c.expected + "x");
    }
}

TEST(CardText, AssignmentsCopiesAndMovesKeepTheBytes) {
    CardText text = "first";
    text = longText;
    EXPECT_EQ(text, longText);
    CardText copy = text;
    text = "";
    EXPECT_TRUE(text.empty());
    EXPECT_EQ(copy, longText);
    CardText moved = std::move(copy);
    EXPECT_EQ(moved, longText);
    // A text given a part of its own bytes keeps that part.
    moved = moved.view().substr(290);
    EXPECT_EQ(moved, longText.substr(290));
    moved += "tail";
    EXPECT_EQ(moved, longText.substr(290) + "tail");
    moved = static_cast<const CardText&>(moved);
    EXPECT_EQ(moved, longText.substr(290) + "tail");
}

// An undo writes a million short texts back; an owned text takes them into
// the string it already has.
TEST(CardText, AnOwnedTextTakesNewBytesIntoItsOwnString) {
    CardText number = "12";
    const char* held = number.data();
    number = std::string_view("345");
    EXPECT_EQ(number, "345");
    EXPECT_EQ(number.data(), held);
    number = number.view().substr(1, 1);
    EXPECT_EQ(number, "4");
    number = std::string_view();
    EXPECT_TRUE(number.empty());
}

constexpr std::size_t roomForTexts = 8192;

// A text of the card made last refers to its bytes kept beside the card,
// between the framing bytes given.
void keepText(CardArena& arena, CardText& text, std::string_view bytes,
              std::string_view before = {}, std::string_view after = {}) {
    arena.keep(before);
    CardArena::referTo(text, arena.keep(bytes));
    arena.keep(after);
}

// The texts of a card from the arena lie beside it; anything that takes them
// elsewhere must own its copy, or it would read freed bytes once the card is
// gone (the sanitizer build reports that).
TEST(CardText, ArenaTextsTakenOutLiveLongerThanTheirCard) {
    CardText copied, moved, assigned;
    TCard wholeCopy;
    {
        CardArena arena;
        CardRef card = arena.newCard(roomForTexts);
        keepText(arena, card->Name, sjisName);
        keepText(arena, card->Memo, longText);
        copied = card->Name;
        assigned = card->Memo;
        moved = std::move(card->Memo);
        wholeCopy = *card;
        EXPECT_EQ(card->Name, sjisName);
    }
    EXPECT_EQ(copied, sjisName);
    EXPECT_EQ(assigned, longText);
    EXPECT_EQ(moved, longText);
    EXPECT_EQ(wholeCopy.Name, sjisName);
}

// A card's texts lie one after the other with the bytes that frame them, and
// the first text tells where while it is the one kept, even when empty.
TEST(CardArena, KeptTextsLieInTheirFramesAndTheFirstOneTellsWhereUntilItChanges) {
    CardArena arena;
    CardRef card = arena.newCard(roomForTexts);
    keepText(arena, card->Number, "", "<", ">");
    keepText(arena, card->Name, sjisName, "<", ">");
    EXPECT_TRUE(card->Number.empty());
    EXPECT_EQ(card->Number, "");
    EXPECT_EQ(card->Name, sjisName);
    const char* kept = CardArena::keptFrom(card->Number, 1);
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(std::string_view(kept, 4 + sjisName.size()), "<><" + sjisName + ">");
    EXPECT_EQ(CardArena::keptFrom(card->Name, 1), kept + 2);

    const struct {
        const char* change;
        std::function<void(CardText&)> apply;
    } changes[] = {
        {"set empty", [](CardText& text) { text = ""; }},
        {"set", [](CardText& text) { text = "1"; }},
        {"copied in", [&](CardText& text) { text = card->Name; }},
        {"moved in", [](CardText& text) { text = CardText("2"); }},
    };
    for (const auto& change : changes) {
        CardRef other = arena.newCard(roomForTexts);
        keepText(arena, other->Number, "", "<", ">");
        change.apply(other->Number);
        EXPECT_EQ(CardArena::keptFrom(other->Number, 1), nullptr) << change.change;
    }
    TCard copy = *card;
    EXPECT_EQ(CardArena::keptFrom(copy.Number, 1), nullptr);
    EXPECT_EQ(copy.Name, sjisName);
}

TEST(CardArena, KeepingBytesThatDoNotFitBesideTheCardFails) {
    CardArena arena;
    arena.newCard(16);
    EXPECT_EQ(arena.keep(std::string(16, 'a')), std::string(16, 'a'));
    EXPECT_THROW(arena.keep(std::string(64 << 10, 'b')), std::bad_alloc);
}

TEST(CardArena, EachCardKeepsItsTextsWhileAnyListHoldsItWhateverElseIsFreed) {
    std::vector<CardRef> cards;
    {
        CardArena arena;
        // Enough cards with long texts to fill several blocks.
        for (int i = 0; i < 3000; ++i) {
            cards.push_back(arena.newCard(roomForTexts));
            keepText(arena, cards.back()->Number, std::to_string(i + 1));
            keepText(arena, cards.back()->Memo,
                     std::string(1000 + i % 7, static_cast<char>('a' + i % 26)));
        }
    }
    std::vector<CardRef> kept = {cards[0], cards[1499], cards[2999]};
    cards.clear();
    // Edited texts belong to the card itself and can be set again and again.
    kept[1]->Name = "edited";
    kept[1]->Name = longText;
    const int places[] = {0, 1499, 2999};
    for (std::size_t k = 0; k < kept.size(); ++k) {
        const int i = places[k];
        EXPECT_EQ(kept[k]->Number, std::to_string(i + 1));
        EXPECT_EQ(kept[k]->Memo, std::string(1000 + i % 7, static_cast<char>('a' + i % 26)));
    }
    EXPECT_EQ(kept[1]->Name, longText);
}

} // namespace
