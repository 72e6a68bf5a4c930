#include "WindowFixture.h"

#include "CatalogueLoad.h"
#include "ListTool.h"
#include "ProgramPaths.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QToolButton>
#include <QToolTip>

namespace {

// The boxes and choice lists that take a card's texts, the colour box and
// the memo.
std::vector<QWidget*> cardBoxes(TForm1& form) {
    return {form.editName,   form.editNumber,   form.editID,    form.cmbKind,  form.cmbSeason,
            form.cmbStorage, form.cmbStatus,    form.cmbObtain, form.cmbBrand, form.cmbMaterial,
            form.cmbRank,    form.cmbCteg1,     form.cmbCteg2,  form.cmbColor, form.editObtainDate,
            form.editPrice,  form.editCleaning, form.Memo1};
}

void expectBoxesTakeInput(TForm1& form, bool expected) {
    for (QWidget* box : cardBoxes(form))
        EXPECT_EQ(box->isEnabled(), expected) << box->accessibleName().toStdString();
    EXPECT_EQ(form.noCardHint->isVisibleTo(form.TabInput), !expected);
}

using CardPageInput = WindowFixture;

TEST_F(CardPageInput, WhileNoCardIsShownTheBoxesTakeNoInputAndAHintSaysWhatToDo) {
    TForm1& form = open();
    expectBoxesTakeInput(form, false);
    EXPECT_TRUE(form.noCardHint->text().contains(QStringLiteral("新規データ")));
    EXPECT_GE(form.noCardHint->height(), form.noCardHint->heightForWidth(form.noCardHint->width()))
        << "the hint shows every line";
    QTest::keyClicks(form.editName, QStringLiteral("lost"));
    EXPECT_EQ(form.editName->text(), QString());

    QTest::mouseClick(form.btnAddNew, Qt::LeftButton);
    expectBoxesTakeInput(form, true);
    QTest::keyClicks(form.editName, QStringLiteral("kept"));
    EXPECT_EQ(form.editName->text(), QStringLiteral("kept"));

    QTest::mouseClick(form.SpeedButton1, Qt::LeftButton, Qt::ControlModifier);
    EXPECT_TRUE(form.catalogue().dispList.empty());
    expectBoxesTakeInput(form, false);
}

TEST_F(CardPageInput, AStartedCatalogueTakesInputAtOnce) {
    TForm1& form = openThreeCards();
    expectBoxesTakeInput(form, true);
}

TEST_F(CardPageInput, FillingBoxesFromACardIsNotTypingAndKeepsTheBytes) {
    Catalogue stored = threeCards();
    TCard& odd = *stored.cardList.item(1);
    odd.Name = "abc\x82";      // a lone lead byte
    odd.Kind = "\xa0x\xfd";    // bytes that decode to nothing
    odd.Memo = "\xfa\x4a\xa0"; // a duplicate code point and an undecodable byte
    writeDefaultFile(stored);
    TForm1& form = open();
    form.activateWindow();
    QToolTip::hideText();

    QTest::mouseClick(form.btnGoNext, Qt::LeftButton);
    EXPECT_EQ(form.pnlNodeCnt->text(), QStringLiteral("2 / 3"));
    EXPECT_FALSE(QToolTip::isVisible()) << QToolTip::text().toStdString();
    QTest::mouseClick(form.btnGoNext, Qt::LeftButton);
    EXPECT_EQ(card(1).Name, "abc\x82");
    EXPECT_EQ(card(1).Kind, "\xa0x\xfd");
    EXPECT_EQ(card(1).Memo, "\xfa\x4a\xa0");
}

TEST_F(CardPageInput, AShownCardShowsTheStartOfEveryText) {
    Catalogue stored = threeCards();
    const std::string longText = sj("とても長い品名のジャケット、冬用、裏地つき、ポケット四つ");
    for (int i = 0; i < stored.cardList.count(); ++i) {
        TCard& card = *stored.cardList.item(i);
        card.Name = card.Kind = card.Brand = card.Price = longText;
    }
    writeDefaultFile(stored);
    TForm1& form = open();
    for (int page = 0; page < 2; ++page) {
        for (QLineEdit* box :
             {form.editName, form.cmbKind->lineEdit(), form.cmbBrand->lineEdit(), form.editPrice})
            EXPECT_EQ(box->cursorPosition(), 0) << box->text().toStdString();
        QTest::mouseClick(form.btnGoNext, Qt::LeftButton);
    }
}

// Types into a cell of the main category table without pressing Enter.
QWidget* typeIntoCell(TForm1& form, int row, int column, const QString& text) {
    form.pgMain->setCurrentWidget(form.TabSetting);
    form.pgSet->setCurrentIndex(0);
    form.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&form));
    QTableView* grid = form.gridMainCateg;
    grid->setFocus();
    grid->setCurrentIndex(grid->model()->index(row, column));
    QTest::keyClicks(grid, text);
    QWidget* editor = grid->indexWidget(grid->currentIndex());
    EXPECT_NE(editor, nullptr) << "the cell editor is open";
    return editor;
}

TEST_F(CardPageInput, ACellBeingEditedIsKeptByTheCloseAPageChangeAndTheUpdateButton) {
    const struct {
        const char* action;
        void (*act)(TForm1&);
    } cases[] = {
        {"page change",
         [](TForm1&) {
             QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
         }},
        {"update button", [](TForm1& form) { form.btnUpdateSetting->click(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.action);
        TForm1& form = openThreeCards();
        typeIntoCell(form, 2, 0, QStringLiteral("C"));
        c.act(form);
        EXPECT_EQ(form.catalogue().mainTable.cell(0, 3), "C");
        EXPECT_EQ(form.gridMainCateg->indexWidget(form.gridMainCateg->currentIndex()), nullptr);
        closeWindow();
    }
}

TEST_F(CardPageInput, ACellBeingEditedIsSavedAtTheClose) {
    TForm1& form = openThreeCards();
    typeIntoCell(form, 2, 0, QStringLiteral("C"));
    closeWindow();
    window_.reset();
    Catalogue saved;
    loadCatalogue(dataFilePath(), saved);
    EXPECT_EQ(saved.mainTable.cell(0, 3), "C");
}

} // namespace
