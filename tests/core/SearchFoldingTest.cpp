#include "core/SearchFolding.h"

#include "tests/support/Cp932FromUtf8.h"

#include <gtest/gtest.h>

namespace {

FoldedText folded(const char* utf8) {
    return foldForSearch(cp932FromUtf8(utf8));
}

// Pairs a Japanese reader takes for the same text, and pairs that differ.
TEST(SearchFolding, FoldsWhatAReaderTakesForTheSameText) {
    const struct {
        const char* a;
        const char* b;
        bool same;
    } cases[] = {
        {"ABC xyz", "ａｂｃ　ＸＹＺ", true},
        {"Kaze", "ＫＡＺＥ", true},
        {"2024", "２０２４", true},
        {"ｶﾀｶﾅ", "カタカナ", true},
        {"かたかな", "カタカナ", true},
        {"ｶﾞｷﾞｸﾞ", "がぎぐ", true},
        {"ﾊﾟﾋﾟﾌﾟ", "パピプ", true},
        {"ｳﾞ", "ヴ", true},
        {"カ゛", "ガ", true},
        {"づ", "ヅ", true},
        {"カ", "ガ", false},
        {"ハ", "バ", false},
        {"バ", "パ", false},
        {"ツ", "ッ", false},
        {"ア", "ァ", false},
        {"テ", "デ", false},
        {"黒", "白", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.same, folded(c.a) == folded(c.b)) << c.a << " / " << c.b;
}

TEST(SearchFolding, EveryHalfWidthFormAndEveryHiraganaFoldsAsItsKatakana) {
    EXPECT_EQ(
        folded("｡｢｣､･ｦｧｨｩｪｫｬｭｮｯｰｱｲｳｴｵｶｷｸｹｺｻｼｽｾｿﾀﾁﾂﾃﾄﾅﾆﾇﾈﾉﾊﾋﾌﾍﾎﾏﾐﾑﾒﾓﾔﾕﾖﾗﾘﾙﾚﾛﾜﾝﾞﾟ"),
        folded("。「」、・ヲァィゥェォャュョッーアイウエオカキクケコサシスセソタチツテトナニヌネノ"
               "ハヒフヘホマミムメモヤユヨラリルレロワン゛゜"));
    EXPECT_EQ(
        folded("ぁあぃいぅうぇえぉおかがきぎくぐけげこごさざしじすずせぜそぞただちぢっつづてでと"
               "どなにぬねのはばぱひびぴふぶぷへべぺほぼぽまみむめもゃやゅゆょよらりるれろゎわゐ"
               "ゑをん"),
        folded("ァアィイゥウェエォオカガキギクグケゲコゴサザシジスズセゼソゾタダチヂッツヅテデト"
               "ドナニヌネノハバパヒビピフブプヘベペホボポマミムメモャヤュユョヨラリルレロヮワヰ"
               "ヱヲン"));
}

// One unit per character, so that a word never matches the second byte of a
// character: ∥ is 0x81 0x61, and 0x61 alone is "a".
TEST(SearchFolding, KeepsEachCharacterWhole) {
    EXPECT_EQ(FoldedText::npos, folded("∥").find(folded("a")));
    EXPECT_EQ(3U, folded("表示a").size());
    const std::string cutShort = cp932FromUtf8("表").substr(0, 1);
    EXPECT_EQ(1U, foldForSearch(cutShort).size());
}

} // namespace
