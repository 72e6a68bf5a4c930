#include "bench/scale/WindowRows.h"

#include "bench/ui/BenchWindow.h"
#include "core/FieldSelector.h"
#include "storage/ProgramPaths.h"
#include "ui/encoding/Cp932.h"

#include <QComboBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

namespace {

double milliseconds(const std::function<void()>& step) {
    return secondsOf(step) * 1e3;
}

// A row that left every card on view measured no filtering at all.
void requireNarrowedView(TForm1& form, const char* row) {
    const Catalogue& catalogue = form.catalogue();
    if (catalogue.dispList.count() < catalogue.cardList.count())
        return;
    std::fprintf(stderr, "bench_scale: the %s row did not narrow the view\n", row);
    std::exit(1);
}

void showPage(TForm1& form, const char* page) {
    control<QTabWidget>(form, "pgMain")->setCurrentWidget(control<QWidget>(form, page));
    QCoreApplication::processEvents();
}

// One key at a time, up and down in turn between two choices that both
// name a kind, so that every key changes the choice and the box's handler
// runs in full. The display selector's kinds follow "show all" and a blank.
ScaleResult keystrokes(TForm1& form, const ScaleSetup& setup, const char* box, int lowerChoice,
                       const char* row, double target, bool narrows) {
    QComboBox* combo = control<QComboBox>(form, box);
    combo->setFocus();
    combo->setCurrentIndex(lowerChoice + 1);
    QCoreApplication::processEvents();
    int pressed = 0;
    const Spread spread = repeated(2 * setup.pairs + 1, [&] {
        const Qt::Key key = pressed++ % 2 ? Qt::Key_Down : Qt::Key_Up;
        const double taken = milliseconds([&] { QTest::keyClick(combo, key); });
        if (narrows)
            requireNarrowedView(form, row);
        return taken;
    });
    return {row, setup.cards, spread, {}, "ms", target};
}

// The conditions are the first card's own values, so it meets them all.
// すべてを表示 empties the boxes, so they are filled again before each
// pick-up, outside its timing.
void fillConditions(TForm1& form) {
    const TCard& first = *form.catalogue().cardList.item(0);
    for (int selector = 0; selector < 8; ++selector) {
        const QByteArray box = "cmbCond" + QByteArray::number(selector);
        control<QComboBox>(form, box.constData())
            ->setEditText(fromCp932(getSortText(first, selector)));
    }
}

std::vector<ScaleResult> pickUpAndShowAll(TForm1& form, const ScaleSetup& setup) {
    showPage(form, "TabDisply");
    QPushButton* pickUp = control<QPushButton>(form, "btnPickUp");
    QPushButton* showAll = control<QPushButton>(form, "btnDispAll");
    const auto pickUpWithConditions = [&] {
        fillConditions(form);
        const double taken = milliseconds([&] { pickUp->click(); });
        requireNarrowedView(form, "pick-up");
        return taken;
    };
    const auto [picked, shown] = interleavedPairs(
        setup.pairs, pickUpWithConditions, [&] { return milliseconds([&] { showAll->click(); }); });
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
        keystrokes(*form, setup, "cmbKind", 0, "keystroke in kind box", 16, false),
        keystrokes(*form, setup, "cmbDisplay", 2, "keystroke in display selector", 50, true)};
    for (auto rows : {pickUpAndShowAll(*form, setup), cardCommands(*form, setup)})
        results.insert(results.end(), rows.begin(), rows.end());
    for (const ScaleResult& result : results)
        printResult(result);
    form->hide();
    setProgramFolder({});
    return results;
}
