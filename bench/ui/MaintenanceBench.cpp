// Each maintenance command as the user runs it on the card page: from the
// menu item's trigger to the page showing its card again, at 10,000 and
// 100,000 cards. Target: under 50 ms at 100,000 cards and under 20 times the
// 10,000-card figure. Run offscreen.
#include "bench/ui/BenchWindow.h"

#include <QAction>
#include <QToolButton>

#include <algorithm>
#include <array>
#include <cstdio>
#include <vector>

namespace {

constexpr std::array commands = {"RefreshNumber",     "RefreshID",   "submenuSortKind",
                                 "submenuSortSeason", "submenuRank", "submenuSortPlace",
                                 "submenuSortBrand"};
constexpr int runsPerCommand = 5;
constexpr double targetSeconds = 0.050;
constexpr double targetRatio = 20;

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// The median seconds of each command, every run starting from every card on
// view with the first card shown.
std::array<double, commands.size()> commandSeconds(int cards) {
    ProgramFolder folder(cards);
    auto form = shownWindow();
    QToolButton* head = control<QToolButton>(*form, "btnGoHead");
    std::array<double, commands.size()> seconds{};
    for (std::size_t c = 0; c < commands.size(); ++c) {
        QAction* item = control<QAction>(*form, commands[c]);
        std::vector<double> runs;
        for (int run = 0; run < runsPerCommand; ++run) {
            form->btnDispAllClick();
            head->click();
            QCoreApplication::processEvents();
            runs.push_back(secondsOf([&] { item->trigger(); }));
        }
        seconds[c] = median(runs);
    }
    form->hide();
    return seconds;
}

} // namespace

int main(int argc, char* argv[]) {
    const auto app = benchApplication(argc, argv);

    std::printf("Maintenance commands on the card page (offscreen, wall-clock, median of %d)\n",
                runsPerCommand);
    const auto small = commandSeconds(10000);
    const auto large = commandSeconds(100000);
    bool allPass = true;
    std::printf("%-18s %12s %13s %8s  target < %.0f ms and < %.0fx\n", "command", "10,000 cards",
                "100,000 cards", "ratio", targetSeconds * 1e3, targetRatio);
    for (std::size_t c = 0; c < commands.size(); ++c) {
        const double ratio = large[c] / std::max(small[c], 1e-9);
        const bool pass = large[c] < targetSeconds && ratio < targetRatio;
        allPass = allPass && pass;
        std::printf("%-18s %9.1f ms %10.1f ms %7.2fx  %s\n", commands[c], small[c] * 1e3,
                    large[c] * 1e3, ratio, pass ? "PASS" : "FAIL");
    }
    std::printf("maintenance commands: %s\n", allPass ? "PASS" : "FAIL");
    return 0;
}
