/*
 * Tests the card colour field end to end: choosing it, paging, copying, saving and reopening,
 * keeping stored colours byte-exact, the colour search condition, CSV export and import, and the
 * colour sort submenu. The CardColour fixture writes the three-card catalogue to the default file
 * with colour entries in the main table and a colour on each card, then opens it. Each test drives
 * the window with clicks and menu triggers and checks the combo boxes, the cards in memory and the
 * file as read back from disk. The colour is kept in each card's Extra1 field.
 */
#include "tests/ui/FileMenuFixture.h"

#include "storage/CatalogueLoad.h"
#include "storage/ProgramPaths.h"
#include "ui/platform/FileDialogSeam.h"
#include "ui/windows/ImportPreview.h"

#include <QComboBox>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include <string>
#include <vector>

namespace {

// The three-card catalogue with colours offered from the main table's last
// column (紺, 白) and the given colour on each card.
class CardColour : public FileMenu {
protected:
    void TearDown() override {
        // Clears the preview answerer so no later test meets an answer left over from this one.
        ImportPreview::setAnswerer({});
        FileMenu::TearDown();
    }

    TForm1& openWithColours(const std::vector<const char*>& colours) {
        Catalogue catalogue = threeCards();
        catalogue.mainTable.setCell(5, 1, sj("紺"));
        catalogue.mainTable.setCell(5, 2, sj("白"));
        // The colours go to the first cards in order; the remaining cards keep what threeCards
        // gives them.
        for (std::size_t i = 0; i < colours.size(); ++i)
            catalogue.cardList.item(static_cast<int>(i))->Extra1 = sj(colours[i]);
        writeDefaultFile(catalogue);
        return open();
    }

    QComboBox* box(const char* name) const { return control<QComboBox>(*window_, name); }
    void click(const char* button) {
        QTest::mouseClick(control<QAbstractButton>(*window_, button), Qt::LeftButton);
    }
    QStringList viewNames() const {
        QStringList names;
        for (const auto& card : window_->catalogue().dispList)
            names << fromCp932(card->Name);
        return names;
    }
    // The file is read afresh from disk, so this checks what the save wrote rather than what is in
    // memory.
    static std::string savedColour(int card) {
        Catalogue saved;
        loadCatalogue(dataFilePath(), saved);
        return saved.cardList.item(card)->Extra1.str();
    }
};

const QString navy = QStringLiteral("紺");

TEST_F(CardColour, TheColourChosenIsKeptThroughPagingASaveAReopenAndACopy) {
    openWithColours({});
    chooseEntry(box("cmbColor"), 0);
    click("btnGoNext");
    EXPECT_EQ(box("cmbColor")->currentText(), QString()) << "the next card shows its own colour";
    click("btnGoPrev");
    EXPECT_EQ(box("cmbColor")->currentText(), navy);
    EXPECT_EQ(card(0).Extra1, sj("紺"));

    // The copy appends a fourth card and shows it, which is why the counter reads 4 / 4.
    click("btnCopyCurrent");
    EXPECT_EQ(counter(), QStringLiteral("4 / 4"));
    EXPECT_EQ(box("cmbColor")->currentText(), navy);
    click("btnGoHead");
    EXPECT_EQ(card(3).Extra1, sj("紺"));

    trigger("Save1");
    EXPECT_TRUE(takeMessages().empty());
    EXPECT_EQ(savedColour(0), sj("紺"));
    EXPECT_EQ(savedColour(3), sj("紺"));

    closeWindow();
    // Destroying the window makes open build a new one from the saved file.
    window_.reset();
    open();
    EXPECT_EQ(box("cmbColor")->currentText(), navy);
    EXPECT_EQ(card(0).Extra1, sj("紺"));
    EXPECT_EQ(card(3).Extra1, sj("紺"));
}

// A colour the user leaves as it is goes back into the card, and into the
// file, with the bytes it came with, whatever the screen made of them.
TEST_F(CardColour, AColourFromTheFileIsShownAndKeptByteExactWhenUntouched) {
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"a colour the table offers", sj("白")},
        {"a colour the table lacks", sj("玉虫色")},
        {"a duplicate code point of U+2160", "\xfa\x4a"},
        {"a lone lead byte at the end", "ab\x82"},
    };
    for (const auto& c : cases) {
        Catalogue catalogue = threeCards();
        catalogue.cardList.item(0)->Extra1 = c.bytes;
        // A value in the neighbouring field shows that writing the colour back leaves it
        // untouched.
        catalogue.cardList.item(0)->Extra2 = "second reserved";
        writeDefaultFile(catalogue);
        open();
        EXPECT_EQ(box("cmbColor")->currentText(), fromCp932(c.bytes)) << c.what;
        // Paging away and back makes the window write the shown colour into the card, which is the
        // step that must keep the bytes.
        click("btnGoNext");
        click("btnGoPrev");
        showPage("TabSetting");
        trigger("Save1");
        EXPECT_EQ(card(0).Extra1, c.bytes) << c.what;
        EXPECT_EQ(savedColour(0), c.bytes) << c.what;
        EXPECT_EQ(card(0).Extra2, "second reserved") << c.what;
        closeWindow();
        window_.reset();
    }
}

TEST_F(CardColour, TheColourConditionFiltersLikeTheOthers) {
    openWithColours({"紺", "白", "紺"}); // kinds A, B, A
    showPage("TabDisply");
    auto* cmbCond8 = box("cmbCond8");
    EXPECT_EQ(cmbCond8->count(), 3);
    EXPECT_EQ(cmbCond8->itemText(0), navy);
    const QString card1 = QStringLiteral("カード1");
    const QString card2 = QStringLiteral("カード2");
    const QString card3 = QStringLiteral("カード3");
    const struct {
        const char* colour;
        const char* kind;
        QStringList expected;
    } cases[] = {
        {"紺", "", {card1, card3}},
        {"白", "", {card2}},
        {"紺", "A", {card1, card3}},
        {"紺", "B", {}},
        {"紺 ", "", {}},
        {"赤", "", {}},
        {"", "B", {card2}},
    };
    for (const auto& c : cases) {
        cmbCond8->setEditText(QString::fromUtf8(c.colour));
        box("cmbCond0")->setEditText(QString::fromUtf8(c.kind));
        click("btnPickUp");
        EXPECT_EQ(viewNames(), c.expected) << c.colour << " / " << c.kind;
    }
    // Discards any messages the searches left, so they cannot reach later checks.
    takeMessages();

    click("btnDispAll");
    EXPECT_EQ(cmbCond8->currentText(), QString()) << "show everything empties every condition";
    EXPECT_EQ(viewNames(), QStringList({card1, card2, card3}));
}

TEST_F(CardColour, CsvExportNamesTheColourColumnAndImportReadsItBack) {
    openWithColours({"紺"});
    FileDialogSeam::setNextAnswer(QString::fromStdString(file("colour.csv")), 1);
    trigger("ExportCsv1");
    const std::string csv = fileBytes(file("colour.csv"));
    // The column titles put the colour between the picture file and the reserved columns.
    EXPECT_NE(csv.find(",画像ファイル,色、柄,予備２,予備３,予備４,予備５\r\n"), std::string::npos);
    // After the memo: the date obtained, the picture, the colour, four reserved texts.
    EXPECT_NE(csv.find("\"line1\r\nline2\",,,紺,,,,\r\n"), std::string::npos) << csv;

    // The preview is accepted at once, so the import goes ahead.
    ImportPreview::setAnswerer([](ImportPreview&) { return true; });
    FileDialogSeam::setNextAnswer(QString::fromStdString(file("colour.csv")));
    trigger("ImportCsv1");
    // Three imported cards join the three already there, so index 3 is the first card imported.
    ASSERT_EQ(window_->catalogue().cardList.count(), 6);
    EXPECT_EQ(card(3).Extra1, sj("紺"));
    // The second card imported had no colour, and it stays empty.
    EXPECT_EQ(card(4).Extra1, "");
    EXPECT_EQ(box("cmbColor")->currentText(), navy) << "the first card added is shown";
}

// The colour's order is the main table's last column, which a table read
// from a file may lack.
TEST_F(CardColour, TheReorderOffersTheColourWhenTheMainTableHasItsColumn) {
    // Six columns include the colour's column; five leave it out.
    for (const int columns : {6, 5}) {
        Catalogue catalogue = threeCards();
        catalogue.mainTable.setColumnCount(columns);
        writeDefaultFile(catalogue);
        open();
        auto* menu = control<QMenu>(*window_, "Maintain");
        // Popping the menu up and hiding it lets whatever the menu does on showing run before the
        // action's state is read.
        menu->popup(QPoint(0, 0));
        menu->hide();
        EXPECT_EQ(control<QAction>(*window_, "submenuSortColor")->isEnabled(), columns == 6)
            << columns << " columns";
        EXPECT_EQ(control<QAction>(*window_, "submenuSortColor")->text(), QStringLiteral("色、柄"));
        closeWindow();
        window_.reset();
    }
}

} // namespace
