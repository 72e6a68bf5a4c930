/*
 * Tests that a search no card meets lists no row and leaves the card page with no card behind it.
 * Every navigation, copy, delete and picture command on that page must then do nothing: no
 * message, no change to the catalogue, no card put on view. Switching back to the list and showing
 * all cards restores both pages. The fixture's helpers find controls by name and read the
 * catalogue names, the listed rows and the count label.
 */
#include "tests/ui/WindowFixture.h"

#include "ui/encoding/Cp932.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QToolButton>

#include <functional>

namespace {

class EmptyView : public WindowFixture {
protected:
    template <typename Control> Control* find(const char* name) const {
        return control<Control>(*window_, name);
    }
    void click(const char* button) {
        QTest::mouseClick(find<QAbstractButton>(button), Qt::LeftButton);
    }
    QStringList catalogueNames() const {
        QStringList names;
        // Names are stored as Shift-JIS and are decoded here so they compare with UTF-8 text.
        for (const auto& card : window_->catalogue().cardList)
            names << fromCp932(card->Name);
        return names;
    }
    int listedRows() const { return find<QTableView>("gridList")->model()->rowCount(); }
    QString searchCount() const { return find<QLabel>("pnlSearchCount")->text(); }
    // The card page as it stands with no card behind it: empty boxes that
    // take no typing, no counter, and the hint in their place.
    void expectNoCardShown(const char* after) {
        EXPECT_EQ(find<QLineEdit>("editName")->text(), QString()) << after;
        EXPECT_FALSE(find<QLineEdit>("editName")->isEnabled()) << after;
        EXPECT_FALSE(find<QComboBox>("cmbColor")->isEnabled()) << after;
        EXPECT_EQ(find<QLabel>("pnlNodeCnt")->text(), QString()) << after;
        EXPECT_TRUE(find<QLabel>("noCardHint")->isVisibleTo(find<QWidget>("TabInput"))) << after;
    }
};

TEST_F(EmptyView, AFilterThatNobodyMeetsListsNoRowAndTheCardPageShowsNoCard) {
    TForm1& form = openThreeCards();
    const QStringList everyCard = catalogueNames();
    showPage("TabDisply");
    takeMessages();
    // "Z" as the first condition is met by none of the three cards, which the single no-data
    // message and the zero rows confirm.
    find<QComboBox>("cmbCond0")->setEditText(QStringLiteral("Z"));
    click("btnPickUp");
    EXPECT_EQ(takeMessages().size(), 1u) << "the no-data message";
    EXPECT_EQ(listedRows(), 0);
    EXPECT_EQ(searchCount(), QStringLiteral("0"));

    showPage("TabInput");
    expectNoCardShown("entering the card page");
    // The commands run one after another on the card page, with no page switch between them. After
    // each, the checks below must hold again.
    const struct {
        const char* command;
        std::function<void()> run;
    } commands[] = {
        {"first", [this] { click("btnGoHead"); }},
        {"previous", [this] { click("btnGoPrev"); }},
        {"next", [this] { click("btnGoNext"); }},
        {"last", [this] { click("btnGoTail"); }},
        {"track bar",
         [this] {
             // The slider needs the focus for the End key to reach it.
             find<QSlider>("TrackBar1")->setFocus();
             QTest::keyClick(find<QSlider>("TrackBar1"), Qt::Key_End);
         }},
        {"copy", [this] { click("btnCopyCurrent"); }},
        {"delete",
         [this] {
             QTest::mouseClick(find<QToolButton>("SpeedButton1"), Qt::LeftButton,
                               Qt::ControlModifier);
         }},
        {"picture", [this] { click("btnReadImage"); }},
    };
    for (const auto& c : commands) {
        c.run();
        EXPECT_TRUE(takeMessages().empty()) << c.command;
        EXPECT_EQ(catalogueNames(), everyCard) << c.command;
        EXPECT_TRUE(form.catalogue().dispList.empty()) << c.command;
        expectNoCardShown(c.command);
    }

    // Coming back to the list page repeats the no-data message once, before "show all" brings the
    // three cards back.
    showPage("TabDisply");
    EXPECT_EQ(takeMessages().size(), 1u) << "the page says again that nothing is on view";
    click("btnDispAll");
    EXPECT_EQ(listedRows(), 3);
    EXPECT_EQ(searchCount(), QStringLiteral("3"));
    showPage("TabInput");
    EXPECT_FALSE(find<QLineEdit>("editName")->text().isEmpty());
    EXPECT_TRUE(find<QLineEdit>("editName")->isEnabled());
    EXPECT_FALSE(find<QLabel>("noCardHint")->isVisibleTo(find<QWidget>("TabInput")));
}

} // namespace
