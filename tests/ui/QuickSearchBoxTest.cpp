/*
 * Checks the search page's quick search box. Text an input method commits narrows the result list
 * after a pause, switches cmbDisplay to its second choice, and shows the count in pnlSearchCount.
 * Emptying the box brings all ten cards back, and any other view choice clears it. openClothes
 * opens ten cards with clothes names, and type replaces the whole box text in one commit.
 */
#include "tests/ui/SearchPageFixture.h"

#include "ui/encoding/Cp932.h"

#include <QApplication>
#include <QComboBox>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <functional>

namespace {

class QuickSearchBox : public SearchPageFixture {
protected:
    TForm1& openClothes() {
        std::vector<std::string> names;
        for (const char* name : {"黒のシャツ", "白のシャツ", "黒のコート", "ｼｬﾂ", "紺のニット"})
            names.push_back(toCp932DroppingUnencodable(QString::fromUtf8(name)));
        return openTenCards(names);
    }
    QLineEdit* box() { return control<QLineEdit>(*window_, "quickSearchBox"); }
    QString count() { return control<QLabel>(*window_, "pnlSearchCount")->text(); }
    // What an input method hands the box once the user chose the words.
    void type(const QString& text) {
        box()->setFocus();
        // Everything is selected first, so the commit replaces the text instead of adding to it.
        box()->selectAll();
        QInputMethodEvent commit;
        commit.setCommitString(text);
        QApplication::sendEvent(box(), &commit);
    }
};

TEST_F(QuickSearchBox, TypingNarrowsTheListToAnOrdinaryViewAfterAShortPause) {
    TForm1& form = openClothes();
    type(QStringLiteral("しゃつ"));
    // Right after typing the count is still 10, because the search waits for the pause.
    EXPECT_EQ(count(), QStringLiteral("10")) << "nothing before the pause";
    QTRY_COMPARE(count(), QStringLiteral("3"));
    EXPECT_EQ(cell(0, 1), QStringLiteral("黒のシャツ"));
    // Hiragana しゃつ matches full-width and half-width katakana alike. 黒のシャツ, 白のシャツ and ｼｬﾂ give 3,
    // listed in catalogue order.
    EXPECT_EQ(cell(2, 1), QStringLiteral("ｼｬﾂ"));
    EXPECT_EQ(control<QComboBox>(form, "cmbDisplay")->currentIndex(), 1);

    // A full-width space splits the words, and each word must match. 黒のコート lacks シャツ, so only
    // 黒のシャツ remains.
    type(QStringLiteral("黒　シャツ"));
    QTRY_COMPARE(count(), QStringLiteral("1"));
    control<QTabWidget>(form, "pgMain")->setCurrentWidget(control<QWidget>(form, "TabInput"));
    EXPECT_EQ(control<QLineEdit>(form, "editName")->text(), QStringLiteral("黒のシャツ"));
}

// Its label's mnemonic is one no menu of the window takes: Alt+F stays the
// File menu's.
TEST_F(QuickSearchBox, AltQReachesTheBoxAndAltFDoesNot) {
    openClothes();
    resultList()->setFocus();
    QTest::keyClick(resultList(), Qt::Key_F, Qt::AltModifier);
    EXPECT_FALSE(box()->hasFocus());
    // A menu Alt+F opened is closed so it does not take the next key.
    if (QWidget* menu = QApplication::activePopupWidget())
        menu->close();
    resultList()->setFocus();
    QTest::keyClick(resultList(), Qt::Key_Q, Qt::AltModifier);
    EXPECT_TRUE(box()->hasFocus());
}

TEST_F(QuickSearchBox, NothingFoundShowsAnEmptyListWithoutABox) {
    openClothes();
    takeMessages();
    type(QStringLiteral("ズボン"));
    QTRY_COMPARE(count(), QStringLiteral("0"));
    EXPECT_EQ(resultList()->model()->rowCount(), 0);
    EXPECT_TRUE(takeMessages().empty());

    box()->selectAll();
    // Deleting the selected text empties the box, which shows every card again under the first
    // display choice.
    QTest::keyClick(box(), Qt::Key_Backspace);
    QTRY_COMPARE(count(), QStringLiteral("10"));
    EXPECT_EQ(control<QComboBox>(*window_, "cmbDisplay")->currentIndex(), 0);
}

TEST_F(QuickSearchBox, EveryOtherChoiceOfTheViewEmptiesTheBox) {
    TForm1& form = openClothes();
    const struct {
        const char* choice;
        // std::function lets both lambdas, which capture form, share one struct type.
        std::function<void()> make;
        int cardsOnView;
    } choices[] = {
        {"show all", [&] { control<QPushButton>(form, "btnDispAll")->click(); }, 10},
        {"pick-up",
         [&] {
             control<QComboBox>(form, "cmbCond0")->setEditText("A");
             control<QPushButton>(form, "btnPickUp")->click();
         },
         5},
    };
    for (const auto& choice : choices) {
        SCOPED_TRACE(choice.choice);
        // 紺 matches only 紺のニット.
        type(QStringLiteral("紺"));
        QTRY_COMPARE(count(), QStringLiteral("1"));
        choice.make();
        EXPECT_EQ(box()->text(), QString());
        EXPECT_EQ(form.catalogue().dispList.count(), choice.cardsOnView);
        // After 300 ms the count is unchanged, so the search typed earlier never runs over the
        // chosen view.
        QTest::qWait(300);
        EXPECT_EQ(form.catalogue().dispList.count(), choice.cardsOnView)
            << "no search waits to run";
    }
}

} // namespace
