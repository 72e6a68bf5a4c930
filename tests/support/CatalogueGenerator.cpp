/*
 * Builds a repeatable sample catalogue from fixed CP932 word lists and a seeded Mersenne Twister.
 * fillTables fills the category tables column by column. Each card then draws its kind, an
 * identification number counted per kind, and its other fields from the same random stream. The
 * order of the draws therefore fixes the whole catalogue for a given seed. realisticCatalogue
 * keeps one filled catalogue for each card count.
 */
#include "tests/support/CatalogueGenerator.h"

#include "core/IdNumbers.h"
#include "core/ListTool.h"
#include "tests/support/Cp932FromUtf8.h"

#include <map>
#include <random>
#include <string>
#include <vector>

namespace {
std::vector<std::string> shiftJis(std::initializer_list<const char*> texts) {
    std::vector<std::string> converted;
    for (const char* text : texts)
        converted.push_back(cp932FromUtf8(text));
    return converted;
}

// kinds and codes are parallel lists of 30 entries each: the index drawn for a card selects both
// its kind text and its code.
struct Words {
    std::vector<std::string> kinds =
        shiftJis({"ジャケット",       "シャツ",         "パンツ",         "コート",
                  "スカート",         "ニット",         "Ｔシャツ",       "ブラウス",
                  "ワンピース",       "カーディガン",   "パーカー",       "ベスト",
                  "スーツ",           "ジーンズ",       "ショートパンツ", "セーター",
                  "ダウンジャケット", "トレンチコート", "ポロシャツ",     "タンクトップ",
                  "マフラー",         "手袋",           "帽子",           "ベルト",
                  "ネクタイ",         "靴下",           "スニーカー",     "ブーツ",
                  "サンダル",         "バッグ"});
    std::vector<std::string> codes = {"JK", "SH", "PT", "CT", "SK", "KN", "TS", "BL", "OP", "CD",
                                      "PK", "VS", "ST", "JN", "SP", "SW", "DJ", "TC", "PS", "TT",
                                      "MF", "GL", "HT", "BT", "NT", "SC", "SN", "BO", "SD", "BG"};
    std::vector<std::string> seasons = shiftJis({"春", "夏", "秋", "冬", "通年"});
    std::vector<std::string> ranks = shiftJis({"Ａ", "Ｂ", "Ｃ", "Ｄ"});
    std::vector<std::string> places =
        shiftJis({"寝室クローゼット", "タンス上段", "タンス下段", "玄関収納", "押し入れ",
                  "衣装ケース１", "衣装ケース２", "実家"});
    std::vector<std::string> colours = shiftJis(
        {"黒", "白", "紺", "グレー", "ベージュ", "赤", "青", "緑", "ストライプ", "チェック"});
    std::vector<std::string> obtained = shiftJis({"購入", "贈答", "通販", "古着屋"});
    std::vector<std::string> brands =
        shiftJis({"アルテミス", "ボルドー", "カシオペア", "ノーザンライト", "やまぶき屋", "ミナト",
                  "ＫＡＺＥ", "ルミエール", "オーロラ工房", "ハルカゼ", "銀河堂", "ソレイユ"});
    std::vector<std::string> materials = shiftJis(
        {"綿", "ウール", "麻", "ポリエステル", "ナイロン", "カシミヤ", "シルク", "デニム"});
    std::vector<std::string> statuses =
        shiftJis({"着用中", "保管中", "クリーニング中", "処分予定", "修理中"});
    std::vector<std::string> uses = shiftJis({"仕事", "休日", "冠婚葬祭", "スポーツ", "部屋着"});
    std::vector<std::string> likes = shiftJis({"お気に入り", "普段使い", "予備"});
    std::vector<std::string> memoLines =
        shiftJis({"2019年春に購入。", "袖丈を直した。", "ボタンが一つ取れかけている。",
                  "クリーニングは年に一度。", "雨の日は着ない。", "友人からの誕生日プレゼント。",
                  "少し色あせてきた。", "同じものをもう一着欲しい。"});
    std::string of = cp932FromUtf8("の");
    std::string picturePath = cp932FromUtf8("/home/hanako/写真/衣類/IMG_");
};

// Values go into rows 1 and up, one per row; row 0 is left untouched.
void fillColumn(CategoryTable& table, int column, const std::vector<std::string>& values) {
    for (std::size_t i = 0; i < values.size(); ++i)
        table.setCell(column, static_cast<int>(i) + 1, values[i]);
}

// The given lists, column after column from column 0.
void fillColumns(CategoryTable& table,
                 std::initializer_list<const std::vector<std::string>*> lists) {
    int column = 0;
    for (const std::vector<std::string>* values : lists)
        fillColumn(table, column++, *values);
}

void fillTables(Catalogue& catalogue, const Words& words) {
    // There are 35 rows: one per kind, plus five spare.
    catalogue.mainTable.setRowCount(static_cast<int>(words.kinds.size()) + 5);
    fillColumns(catalogue.mainTable, {&words.kinds, &words.codes, &words.seasons, &words.ranks,
                                      &words.places, &words.colours});
    catalogue.expTable.setRowCount(20);
    fillColumns(catalogue.expTable, {&words.obtained, &words.brands, &words.materials,
                                     &words.statuses, &words.uses, &words.likes});
}
} // namespace

void fillRealisticCatalogue(Catalogue& catalogue, int cardCount, std::uint32_t seed) {
    // Converting the words runs iconv many times, so it is done once and the result is shared by
    // every call.
    static const Words words;
    std::mt19937 random(seed);
    // Any draw added, removed or moved in the loop shifts every later value, so the same seed no
    // longer gives the same catalogue.
    const auto pick = [&](const std::vector<std::string>& values) -> const std::string& {
        return values[random() % values.size()];
    };
    const auto chance = [&](int percent) { return static_cast<int>(random() % 100) < percent; };

    fillTables(catalogue, words);
    catalogue.userName = cp932FromUtf8("山田花子");
    catalogue.fileDate = 45429.5;
    std::vector<int> perKind(words.kinds.size());
    for (int i = 0; i < cardCount; ++i) {
        // item(i) is the card just added only when the list started empty.
        newCard(catalogue.cardList);
        TCard& card = *catalogue.cardList.item(i);
        const std::size_t kind = random() % words.kinds.size();
        card.Kind = words.kinds[kind];
        // perKind numbers the cards of each kind 1, 2, 3 and so on, separately for every code.
        card.ID = getIDForm(words.codes[kind], ++perKind[kind]);
        card.Name = pick(words.colours) + words.of + card.Kind;
        card.Season = pick(words.seasons);
        card.Storage = pick(words.places);
        card.Status = pick(words.statuses);
        card.Obtain = pick(words.obtained);
        card.Brand = pick(words.brands);
        card.Material = pick(words.materials);
        card.Rank = pick(words.ranks);
        // The multiplication binds before the addition, so prices run from 980 to 59880 in steps
        // of 100; a draw of 3 gives 1280.
        card.Price = std::to_string(980 + random() % 590 * 100);
        // About 40 percent of cards get a cleaning cost, from 300 to 2200 in steps of 100.
        if (chance(40))
            card.Cleaning = std::to_string(300 + random() % 20 * 100);
        card.Cteg1 = pick(words.uses);
        if (chance(50))
            card.Cteg2 = pick(words.likes);
        // Year and month only, joined by a slash, with the month unpadded.
        card.ObtainDate =
            std::to_string(2005 + random() % 20) + "/" + std::to_string(1 + random() % 12);
        // Picture paths are numbered from 1000 by card index, so they are unique within a
        // catalogue.
        if (chance(30))
            card.ImageFile = words.picturePath + std::to_string(1000 + i) + ".jpg";
        // Gives zero to four memo lines. Lines are joined with CR LF and no separator follows the
        // last one.
        for (int line = static_cast<int>(random() % 5); line > 0; --line)
            card.Memo += pick(words.memoLines) + (line > 1 ? "\r\n" : "");
    }
}

const Catalogue& realisticCatalogue(int cardCount) {
    static std::map<int, Catalogue> made;
    // try_emplace default-constructs the entry only on first use. std::map nodes never move, so
    // references already returned stay valid as other counts are added.
    auto [place, isNew] = made.try_emplace(cardCount);
    if (isNew)
        fillRealisticCatalogue(place->second, cardCount);
    return place->second;
}
