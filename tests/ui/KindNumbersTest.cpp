/*
 * Checks that the ID proposed when a kind is chosen follows every change made between choices: IDs
 * stored back, IDs typed by hand, deleted cards and a renumbering by kind. Each table row runs its
 * action, then chooses a kind and compares the ID box with the expected text. The rows run in
 * order on one window, so each expectation rests on the cards left by the rows before it.
 */
#include "tests/ui/WindowFixture.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>

#include <functional>

// The kind box numbers a kind from counts the catalogue keeps between
// keystrokes; every change of a stored ID or of the cards must reach them.
namespace {

using KindNumbers = WindowFixture;

TEST_F(KindNumbers, FollowHandEditsDeletionsAndRenumbering) {
    TForm1& form = openThreeCards(); // A "a - 1", B "b - 1", A "a - 2"
    auto* cmbKind = control<QComboBox>(form, "cmbKind");
    auto* editID = control<QLineEdit>(form, "editID");
    const auto click = [&](const char* button, Qt::KeyboardModifiers keys = {}) {
        QTest::mouseClick(control<QToolButton>(form, button), Qt::LeftButton, keys);
    };
    // Entry indexes of cmbKind, passed to chooseEntry.
    constexpr int kindA = 0;
    constexpr int kindB = 1;
    // One row per check: what labels a failure, step runs first, then kind is chosen and shown is
    // the ID the box must then hold.
    const struct {
        const char* what;
        std::function<void()> step;
        int kind;
        const char* shown;
    } steps[] = {
        {"the first card turned to B", [] {}, kindB, "b - 2"},
        {"the first card stored back as b - 2", [&] { click("btnGoNext"); }, kindA, "a - 2"},
        {"the second card's ID typed by hand as x - 9",
         [&] {
             editID->setText(QStringLiteral("x - 9"));
             click("btnGoNext");
         },
         kindB, "b - 2"},
        {"the last card of code a deleted", [&] { click("SpeedButton1", Qt::ControlModifier); },
         kindB, "b - 2"},
        {"no card of code a left", [] {}, kindA, "a - 1"},
        {"IDs renumbered by kind",
         [&] {
             // The typed ID must not survive the renumbering: the expected a - 2 comes from the
             // counts after RefreshID, not from the box.
             editID->setText(QStringLiteral("x - 1"));
             control<QAction>(form, "RefreshID")->trigger();
             EXPECT_EQ(takeMessages().size(), 1u) << "the renumbering is confirmed";
             // Choosing B here makes the loop's following choice of A a real change of kind, so a
             // new ID is proposed.
             chooseEntry(cmbKind, kindB);
         },
         kindA, "a - 2"},
    };
    for (const auto& step : steps) {
        step.step();
        chooseEntry(cmbKind, step.kind);
        EXPECT_EQ(editID->text(), QString::fromLatin1(step.shown)) << step.what;
    }
}

} // namespace
