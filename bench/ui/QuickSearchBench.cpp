// A keystroke in the quick search box searches every text of every card: at
// 100,000 cards it must answer within 50 ms, the list refilled. The pause
// before a search is set to nothing here, so that only the work is timed.
// Run offscreen.
#include "bench/ui/BenchWindow.h"

#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTimer>

#include <algorithm>
#include <vector>

namespace {

constexpr int cards = 100000;
constexpr double targetMilliseconds = 50;

// What the box holds after each keystroke of a user typing two words.
const char* const typed[] = {"し",        "しゃ",        "しゃつ",        "しゃつ ",
                             "しゃつ く", "しゃつ くろ", "しゃつ くろい", "ｼｬﾂ"};

} // namespace

int main(int argc, char* argv[]) {
    const auto app = benchApplication(argc, argv);
    ProgramFolder folder(cards);
    auto form = shownWindow();
    control<QTabWidget>(*form, "pgMain")->setCurrentWidget(control<QWidget>(*form, "TabDisply"));
    control<QTimer>(*form, "quickSearchTimer")->setInterval(0);
    auto* box = control<QLineEdit>(*form, "quickSearchBox");
    auto* count = control<QLabel>(*form, "pnlSearchCount");
    box->setFocus();

    std::printf("Quick search over %d cards (offscreen, wall-clock)\n", cards);
    std::vector<double> times;
    for (int round = 0; round < 3; ++round)
        for (const char* text : typed) {
            times.push_back(secondsOf([&] {
                                box->selectAll();
                                QInputMethodEvent commit;
                                commit.setCommitString(QString::fromUtf8(text));
                                QApplication::sendEvent(box, &commit);
                                QCoreApplication::processEvents();
                            }) *
                            1e3);
            std::printf("  %-16s %7.2f ms, %s cards\n", text, times.back(),
                        qPrintable(count->text()));
        }
    std::sort(times.begin(), times.end());
    const double median = times[times.size() / 2];
    std::printf("one keystroke: min/median/max %.2f/%.2f/%.2f ms (target <= %.0f ms) %s\n",
                times.front(), median, times.back(), targetMilliseconds,
                median <= targetMilliseconds ? "PASS" : "FAIL");
    form->hide();
    return 0;
}
