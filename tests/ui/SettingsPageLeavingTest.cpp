#include "tests/ui/ClipboardFixture.h"

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

// Table edits reach the choice lists only when the settings are applied;
// leaving the settings page with edits not yet applied asks what to do.
namespace {

constexpr int searchPage = 1;
constexpr int settingsPage = 2;

struct LeaveCase {
    const char* name;
    bool edited;
    int answer;
    bool asked;
    bool applied;
    int page; // where the user is after the answer
};

class LeavingSettings : public ClipboardFixture, public testing::WithParamInterface<LeaveCase> {
protected:
    QTabWidget* pgMain() { return control<QTabWidget>(*window_, "pgMain"); }
    int kinds() { return control<QComboBox>(*window_, "cmbKind")->count(); }
};

TEST_P(LeavingSettings, AsksOnlyWithEditsNotYetAppliedAndDoesWhatTheAnswerSays) {
    const LeaveCase& c = GetParam();
    openActive();
    QTableView* grid = showGrid("gridMainCateg");
    const int kindsBefore = kinds();
    if (c.edited)
        setTableCell("gridMainCateg", 0, 3, QStringLiteral("C"));
    grid->setFocus();
    answerNext({c.answer});
    QTest::keyClick(grid, Qt::Key_Tab, Qt::ControlModifier);

    const std::vector<MessageRequest> boxes = takeMessages();
    ASSERT_EQ(boxes.size(), c.asked ? 1u : 0u);
    if (c.asked) {
        EXPECT_EQ(boxes[0].buttons, MsgButton::yes | MsgButton::no | MsgButton::cancel);
        EXPECT_TRUE(boxes[0].text.startsWith(
            QStringLiteral("カテゴリ表の変更は、まだ選択肢に反映されていません。反映しますか？")));
    }
    EXPECT_EQ(pgMain()->currentIndex(), c.page);
    EXPECT_EQ(kinds(), c.applied ? kindsBefore + 1 : kindsBefore);
    if (c.page == settingsPage) {
        EXPECT_EQ(QApplication::focusWidget(), grid) << "the user is back where they were";
        EXPECT_EQ(tableCell("gridMainCateg", 0, 3), "C") << "the edit is kept";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LeavingSettings,
    testing::Values(LeaveCase{"NothingEditedAsksNothing", false, mrCancel, false, false, 0},
                    LeaveCase{"YesAppliesAndLeaves", true, mrYes, true, true, 0},
                    LeaveCase{"NoLeavesWithoutApplying", true, mrNo, true, false, 0},
                    LeaveCase{"CancelStays", true, mrCancel, true, false, settingsPage}),
    [](const auto& info) { return info.param.name; });

using LeavingSettingsAgain = LeavingSettings;

// Every way off the page asks, again each time while the edits stay unapplied;
// once applied by the button nothing is asked.
TEST_F(LeavingSettingsAgain, AsksOnEveryWayOffThePageUntilTheEditsAreApplied) {
    openActive();
    showGrid("gridMainCateg");
    setTableCell("gridMainCateg", 0, 3, QStringLiteral("C"));
    answerNext({mrNo});
    pgMain()->setCurrentIndex(searchPage); // a tab, or a menu's page command
    EXPECT_EQ(takeMessages().size(), 1u);

    pgMain()->setCurrentIndex(settingsPage);
    EXPECT_TRUE(takeMessages().empty()) << "entering asks nothing";
    answerNext({mrCancel});
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab,
                    Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(takeMessages().size(), 1u);
    EXPECT_EQ(pgMain()->currentIndex(), settingsPage);

    QTest::mouseClick(control<QPushButton>(*window_, "btnUpdateSetting"), Qt::LeftButton);
    pgMain()->setCurrentIndex(searchPage);
    EXPECT_TRUE(takeMessages().empty());
    EXPECT_EQ(pgMain()->currentIndex(), searchPage);
}

} // namespace
