#include "tests/ui/FileMenuFixture.h"

#include "core/CardFields.h"
#include "tests/support/CardTexts.h"
#include "ui/platform/FileDialogSeam.h"
#include "ui/windows/ImportPreview.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include <functional>
#include <map>

namespace {

// The texts of an imported card: the fields given (by heading) hold the
// Shift-JIS of the UTF-8 texts given, the serial number the next one, every
// other field empty.
std::vector<std::string> importedCard(const std::map<const char*, const char*>& byHeading,
                                      int number) {
    std::vector<std::string> texts(cardFields.size());
    for (const auto& [heading, text] : byHeading)
        texts[static_cast<std::size_t>(fieldNamedBy(sj(heading)).value())] = sj(text);
    texts[1] = std::to_string(number);
    return texts;
}

class CsvSheetImport : public FileMenu {
protected:
    void TearDown() override {
        ImportPreview::setAnswerer({});
        FileMenu::TearDown();
    }

    // Imports the file, doing in the preview what the test asks before
    // adding; the file's columns, as the preview showed them first, are kept.
    void importSheet(const std::string& bytes,
                     const std::function<void(ImportPreview&)>& inPreview = {}) {
        writeBytes(file("sheet.csv"), bytes);
        FileDialogSeam::setNextAnswer(QString::fromStdString(file("sheet.csv")));
        ImportPreview::setAnswerer([this, inPreview](ImportPreview& preview) {
            columnsShown_ = preview.columnTable()->isVisibleTo(&preview);
            headings_.clear();
            fields_.clear();
            for (int column = 0; column < preview.columnTable()->columnCount(); ++column) {
                headings_ << preview.columnTable()->horizontalHeaderItem(column)->text();
                fields_ << preview.columnFieldBox(column)->currentText();
            }
            if (inPreview)
                inPreview(preview);
            return preview.addButton()->isEnabled();
        });
        trigger("ImportCsv1");
    }

    std::vector<std::vector<std::string>> addedCards() const {
        std::vector<std::vector<std::string>> cards;
        const CardList& all = window_->catalogue().cardList;
        for (int i = 3; i < all.count(); ++i)
            cards.push_back(textsOf(*all.item(i)));
        return cards;
    }

    bool columnsShown_ = false;
    QStringList headings_;
    QStringList fields_;
};

TEST_F(CsvSheetImport, TheColumnsOfAUsersSheetFillTheFieldsTheirHeadingsName) {
    const struct {
        const char* what;
        const char* csv;
        QStringList fields;
        std::vector<std::vector<std::string>> cards;
    } cases[] = {
        {"another order",
         "ブランド,品名,種別\r\nユニクロ,白シャツ,トップス\r\n",
         {"ブランド", "品名", "種別"},
         {importedCard({{"ブランド", "ユニクロ"}, {"品名", "白シャツ"}, {"種別", "トップス"}}, 4)}},
        {"fewer columns",
         "品名,価格\r\nコート,12000\r\nマフラー,\r\n",
         {"品名", "価格"},
         {importedCard({{"品名", "コート"}, {"価格", "12000"}}, 4),
          importedCard({{"品名", "マフラー"}}, 5)}},
        {"an unknown column",
         "品名,サイズ,メモ\r\nニット,M,\"手洗い\r\n平干し\"\r\n",
         {"品名", "取り込まない", "メモ"},
         {importedCard({{"品名", "ニット"}, {"メモ", "手洗い\r\n平干し"}}, 4)}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        openMine();
        importSheet(c.csv);
        EXPECT_TRUE(columnsShown_);
        EXPECT_EQ(headings_.size(), c.fields.size());
        EXPECT_EQ(fields_, c.fields);
        EXPECT_EQ(addedCards(), c.cards);
        closeWindow();
        window_.reset();
    }
}

// The preview shown as the user sees it: each column's box is chosen from
// with the keys, and the cards shown and added follow it.
TEST_F(CsvSheetImport, EachColumnsBoxChangesTheFieldItFills) {
    openMine();
    QStringList firstRowAfter;
    QString accessibleName;
    importSheet("品名,サイズ,種別\r\nシャツ,M,トップス\r\n", [&](ImportPreview& preview) {
        preview.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&preview));
        QComboBox* size = preview.columnFieldBox(1);
        QComboBox* kind = preview.columnFieldBox(2);
        accessibleName = size->accessibleName();
        const int memoEntry = 1 + fieldNamedBy(sj("メモ")).value();
        chooseEntry(size, memoEntry); // サイズ into the memo
        chooseEntry(kind, 0);         // 取り込まない
        for (int column = 0; column < cardFieldCount; ++column)
            if (!preview.firstCards()->isColumnHidden(column))
                firstRowAfter << preview.firstCards()->item(0, column)->text();
        preview.hide();
    });
    EXPECT_EQ(accessibleName, QStringLiteral("列「サイズ」の取り込み先"));
    EXPECT_EQ(firstRowAfter, (QStringList{QStringLiteral("シャツ"), QStringLiteral("M")}))
        << "the preview shows the name and the memo only";
    EXPECT_EQ(addedCards(), (std::vector<std::vector<std::string>>{
                                importedCard({{"品名", "シャツ"}, {"メモ", "M"}}, 4)}));
}

// A field fills from one column: choosing it for another column leaves the
// column that had it; with every column left out nothing can be added.
TEST_F(CsvSheetImport, AFieldChosenTwiceMovesAndNothingLeftAddsNothing) {
    openMine();
    QString leftBehind;
    bool addWithNothing = true;
    QString summary;
    importSheet("品名,別名\r\nシャツ,ブラウス\r\n", [&](ImportPreview& preview) {
        preview.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&preview));
        chooseEntry(preview.columnFieldBox(1), 1); // 品名
        leftBehind = preview.columnFieldBox(0)->currentText();
        chooseEntry(preview.columnFieldBox(1), 0);
        addWithNothing = preview.addButton()->isEnabled();
        summary = preview.summary()->text();
        chooseEntry(preview.columnFieldBox(1), 1);
        preview.hide();
    });
    EXPECT_EQ(leftBehind, QStringLiteral("取り込まない"));
    EXPECT_FALSE(addWithNothing);
    EXPECT_TRUE(summary.contains(QStringLiteral("取り込む項目が選ばれていません")))
        << summary.toStdString();
    EXPECT_EQ(addedCards(),
              (std::vector<std::vector<std::string>>{importedCard({{"品名", "ブラウス"}}, 4)}));
}

// A file whose first row names no field: its rows are cards of 23 columns in
// the fields' order, as the export writes them; any other width is refused.
TEST_F(CsvSheetImport, AFileWithoutHeadingsKeepsToTheTwentyThreeColumns) {
    openMine();
    std::string row = "名前";
    for (int i = 1; i < cardFieldCount; ++i)
        row += "," + std::to_string(i);
    importSheet(row + "\r\n");
    EXPECT_FALSE(columnsShown_);
    ASSERT_EQ(addedCards().size(), 1u);
    std::vector<std::string> expected = textsOf(*window_->catalogue().cardList.item(3));
    EXPECT_EQ(expected[0], sj("名前"));
    EXPECT_EQ(expected[22], "22");
    EXPECT_EQ(expected[1], "4") << "a fresh serial number";

    importSheet("サイズ,色\r\nM,紺\r\n");
    EXPECT_FALSE(columnsShown_);
    EXPECT_EQ(window_->catalogue().cardList.count(), 4) << "nothing added";
}

} // namespace
