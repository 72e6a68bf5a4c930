#include "WindowRows.h"

#include "BenchWindow.h"
#include "Cp932.h"
#include "FieldSelector.h"
#include "ProgramPaths.h"

#include <QComboBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

namespace {

double milliseconds(const std::function<void()>& step) {
    return secondsOf(step) * 1e3;
}

void showPage(TForm1& form, const char* page) {
    control<QTabWidget>(form, "pgMain")->setCurrentWidget(control<QWidget>(form, page));
    QCoreApplication::processEvents();
}

// One key at a time, up and down in turn from the second choice, so that
// every key changes the choice and the box's handler runs in full.
ScaleResult keystrokes(TForm1& form, const ScaleSetup& setup, const char* box, const char* row,
                       double target) {
    QComboBox* combo = control<QComboBox>(form, box);
    combo->setFocus();
    combo->setCurrentIndex(1);
    QCoreApplication::processEvents();
    int pressed = 0;
    const Spread spread = repeated(2 * setup.pairs + 1, [&] {
        const Qt::Key key = pressed++ % 2 ? Qt::Key_Down : Qt::Key_Up;
        return milliseconds([&] { QTest::keyClick(combo, key); });
    });
    return {row, setup.cards, spread, {}, "ms", target};
}

// The conditions are the first card's own values, so it meets them all.
std::vector<ScaleResult> pickUpAndShowAll(TForm1& form, const ScaleSetup& setup) {
    showPage(form, "TabDisply");
    const TCard& first = *form.catalogue().cardList.item(0);
    for (int selector = 0; selector < 8; ++selector) {
        const QByteArray box = "cmbCond" + QByteArray::number(selector);
        control<QComboBox>(form, box.constData())
            ->setEditText(fromCp932(getSortText(first, selector)));
    }
    QPushButton* pickUp = control<QPushButton>(form, "btnPickUp");
    QPushButton* showAll = control<QPushButton>(form, "btnDispAll");
    const auto [picked, shown] = interleavedPairs(
        setup.pairs, [&] { return milliseconds([&] { pickUp->click(); }); },
        [&] { return milliseconds([&] { showAll->click(); }); });
    return {{"pick-up, eight conditions", setup.cards, picked, {}, "ms", 50},
            {"show all", setup.cards, shown, {}, "ms", 16}};
}

// New, copy, then two deletes (Ctrl deletes without asking), so the
// catalogue ends each round as it began.
std::vector<ScaleResult> cardCommands(TForm1& form, const ScaleSetup& setup) {
    showPage(form, "TabInput");
    QPushButton* addNew = control<QPushButton>(form, "btnAddNew");
    QPushButton* copy = control<QPushButton>(form, "btnCopyCurrent");
    QToolButton* erase = control<QToolButton>(form, "SpeedButton1");
    const auto deleteShown = [&] {
        return milliseconds([&] { QTest::mouseClick(erase, Qt::LeftButton, Qt::ControlModifier); });
    };
    std::vector<double> added, copied, deleted;
    for (int round = 0; round < setup.pairs; ++round) {
        added.push_back(milliseconds([&] { addNew->click(); }));
        copied.push_back(milliseconds([&] { copy->click(); }));
        deleted.push_back(deleteShown());
        deleted.push_back(deleteShown());
    }
    return {{"new card", setup.cards, spreadOf(added), {}, "ms", 5},
            {"copy card", setup.cards, spreadOf(copied), {}, "ms", 5},
            {"delete card", setup.cards, spreadOf(deleted), {}, "ms", 5}};
}

} // namespace

std::vector<ScaleResult> windowRows(const ScaleSetup& setup) {
    setProgramFolder(setup.dataFolder);
    auto form = shownWindow();
    showPage(*form, "TabInput");
    std::vector<ScaleResult> results = {
        keystrokes(*form, setup, "cmbKind", "keystroke in kind box", 16),
        keystrokes(*form, setup, "cmbDisplay", "keystroke in display selector", 50)};
    for (auto rows : {pickUpAndShowAll(*form, setup), cardCommands(*form, setup)})
        results.insert(results.end(), rows.begin(), rows.end());
    for (const ScaleResult& result : results)
        printResult(result);
    form->hide();
    setProgramFolder({});
    return results;
}
