/*
 * Checks the quick search: typed text splits into folded words, a card matches when every word
 * occurs in one of its texts, and filtering keeps the matching cards in order.
 */
#include "core/QuickSearch.h"

#include "core/Catalogue.h"
#include "core/ListTool.h"
#include "tests/support/Cp932FromUtf8.h"

#include <gtest/gtest.h>

namespace {

std::vector<FoldedText> words(const char* typedUtf8) {
    return searchWords(cp932FromUtf8(typedUtf8));
}

// ASCII and full-width spaces both split words, a run of them counts once, and text of only spaces
// gives no words.
TEST(QuickSearch, TypedWordsArePartedBySpacesOfEitherWidth) {
    EXPECT_EQ(words(" 黒　ｼﾞｬｹｯﾄ  冬 "),
              (std::vector<FoldedText>{foldForSearch(cp932FromUtf8("黒")),
                                       foldForSearch(cp932FromUtf8("ジャケット")),
                                       foldForSearch(cp932FromUtf8("冬"))}));
    EXPECT_TRUE(words(" 　 ").empty());
}

// Words may sit in different fields, but all of them must be found. "a" misses even though ∥
// carries its byte, and a word cannot span the memo's line break.
TEST(QuickSearch, ACardHasAWordInAnyOfItsTexts) {
    TCard card;
    card.Name = cp932FromUtf8("黒のジャケット");
    card.Season = cp932FromUtf8("冬");
    card.Brand = cp932FromUtf8("ＭＩＮＯＲＩ");
    card.Memo = cp932FromUtf8("袖丈を直した。\r\nボタンが取れかけている。");
    card.Extra5 = cp932FromUtf8("∥");
    const struct {
        const char* typed;
        bool found;
    } cases[] = {
        {"じゃけっと", true}, {"ｼﾞｬｹｯﾄ", true}, {"Minori", true},          {"ぼたん", true},
        {"袖丈", true},       {"黒 冬", true},  {"黒　ｼﾞｬｹｯﾄ 冬", true},   {"黒 スカート", false},
        {"白", false},        {"a", false},     {"直した。ボタン", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.found, cardHasEveryWord(card, words(c.typed))) << c.typed;
}

// Cards 1, 2 and 4 match シャツ, including the hiragana しゃつ, and an empty word list keeps every card.
TEST(QuickSearch, TheViewKeepsTheCardsWithEveryWordInItsOrder) {
    CardList view;
    for (const char* name : {"黒のシャツ", "白のシャツ", "黒のコート", "しゃつ"}) {
        newCard(view);
        view.item(view.count() - 1)->Name = cp932FromUtf8(name);
    }
    CardList all = view;
    selectWords(view, words("シャツ"));
    ASSERT_EQ(3, view.count());
    EXPECT_EQ("1", view.item(0)->Number);
    EXPECT_EQ("2", view.item(1)->Number);
    EXPECT_EQ("4", view.item(2)->Number);
    selectWords(all, {});
    EXPECT_EQ(4, all.count()) << "no word keeps every card";
}

// quickSearch searches cardList even after the view has been emptied, and an empty search shows
// all three cards again.
TEST(QuickSearch, TheCatalogueSearchesEveryCardWhateverIsOnView) {
    Catalogue catalogue;
    for (const char* name : {"黒のシャツ", "白のシャツ", "黒のコート"}) {
        catalogue.addNewCard();
        catalogue.cardList.item(catalogue.cardList.count() - 1)->Name = cp932FromUtf8(name);
    }
    catalogue.selectDisplay(false, "none");
    ASSERT_TRUE(catalogue.dispList.empty());
    catalogue.quickSearch(cp932FromUtf8("くろ"));
    EXPECT_TRUE(catalogue.dispList.empty()) << "くろ is not 黒";
    catalogue.quickSearch(cp932FromUtf8("黒"));
    ASSERT_EQ(2, catalogue.dispList.count());
    EXPECT_EQ(catalogue.cardList.item(0), catalogue.dispList.item(0));
    EXPECT_EQ(catalogue.cardList.item(2), catalogue.dispList.item(1));
    catalogue.quickSearch("");
    EXPECT_EQ(3, catalogue.dispList.count());
}

} // namespace
