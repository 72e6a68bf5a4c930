// One keystroke in the kind box and the new, copy and delete commands of the
// card page must stay cheap however many cards the catalogue holds: each is
// timed over 1,000,000 cards, the median of several runs. Run offscreen.
#include "bench/ui/BenchWindow.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <algorithm>
#include <vector>

namespace {

constexpr int cards = 1000000;
constexpr int runs = 7;

template <typename Step> double medianMilliseconds(Step&& step) {
    std::vector<double> times;
    for (int run = 0; run < runs; ++run)
        times.push_back(secondsOf(step) * 1e3);
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

void report(const char* what, double milliseconds, double target) {
    std::printf("%-40s median of %d: %7.2f ms (target <= %.0f ms)\n", what, runs, milliseconds,
                target);
}

} // namespace

int main(int argc, char* argv[]) {
    const auto app = benchApplication(argc, argv);
    ProgramFolder folder(cards);
    auto form = shownWindow();
    std::printf("Card page commands over %d cards (offscreen, wall-clock)\n", cards);

    // A kind no table row holds always asks for a new identification number.
    QLineEdit* kindText = control<QComboBox>(*form, "cmbKind")->lineEdit();
    char letter = 'a';
    const double first = secondsOf([&] { QTest::keyClick(kindText, letter); }) * 1e3;
    std::printf("%-40s first: %7.2f ms\n", "one keystroke in the kind box", first);
    report("one keystroke in the kind box",
           medianMilliseconds([&] { QTest::keyClick(kindText, ++letter); }), 16);

    auto* addNew = control<QPushButton>(*form, "btnAddNew");
    report("new card", medianMilliseconds([&] { addNew->click(); }), 5);
    auto* copy = control<QPushButton>(*form, "btnCopyCurrent");
    report("copy of the card on view", medianMilliseconds([&] { copy->click(); }), 5);
    auto* remove = control<QToolButton>(*form, "SpeedButton1");
    report("delete with Ctrl held", medianMilliseconds([&] {
               QTest::mouseClick(remove, Qt::LeftButton, Qt::ControlModifier);
           }),
           5);
    form->hide();
    return 0;
}
