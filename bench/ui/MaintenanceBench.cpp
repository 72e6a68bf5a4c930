// Each maintenance command as the user runs it on the card page: from the
// menu item's trigger to the page showing its card again, at 10,000, 100,000
// and 1,000,000 cards; beside them a heading click of the result list and
// 上書き保存. Target for the maintenance commands: under 50 ms at 100,000
// cards and under 20 times the 10,000-card figure. The other rows, and every
// figure at 1,000,000 cards, are told with whether they pass the half second
// after which a command shows its progress box. Run offscreen.
#include "bench/ui/BenchWindow.h"

#include "ui/searchpage/ResultListView.h"

#include <QAction>
#include <QHeaderView>
#include <QTabWidget>
#include <QToolButton>

#include <algorithm>
#include <array>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

struct Command {
    const char* name;
    bool targeted;
    std::function<void(TForm1&)> run;
    const char* page = "TabInput";
};

std::function<void(TForm1&)> menuItem(const char* name) {
    return [name](TForm1& form) { control<QAction>(form, name)->trigger(); };
}

// A click on the heading of 品名 of the list on view.
void headingClick(TForm1& form) {
    emit control<ResultListView>(form, "gridList")->horizontalHeader()->sectionClicked(1);
}

void showPage(TForm1& form, const char* page) {
    control<QTabWidget>(form, "pgMain")->setCurrentWidget(control<QWidget>(form, page));
    QCoreApplication::processEvents();
}

const std::array commands = {
    Command{"RefreshNumber", true, menuItem("RefreshNumber")},
    Command{"RefreshID", true, menuItem("RefreshID")},
    Command{"submenuSortKind", true, menuItem("submenuSortKind")},
    Command{"submenuSortSeason", true, menuItem("submenuSortSeason")},
    Command{"submenuRank", true, menuItem("submenuRank")},
    Command{"submenuSortPlace", true, menuItem("submenuSortPlace")},
    Command{"submenuSortBrand", true, menuItem("submenuSortBrand")},
    Command{"heading sort", false, headingClick, "TabDisply"},
    Command{"Save1", false, menuItem("Save1")},
};
constexpr std::array sizes = {10000, 100000, 1000000};
constexpr int runsPerCommand = 5;
constexpr double targetSeconds = 0.050;
constexpr double targetRatio = 20;
constexpr double progressSeconds = 0.5;

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// The median seconds of each command, every run starting from every card on
// view with the first card shown on the card page.
std::array<double, commands.size()> commandSeconds(int cards) {
    ProgramFolder folder(cards);
    auto form = shownWindow();
    QToolButton* head = control<QToolButton>(*form, "btnGoHead");
    std::array<double, commands.size()> seconds{};
    for (std::size_t c = 0; c < commands.size(); ++c) {
        std::vector<double> runs;
        for (int run = 0; run < runsPerCommand; ++run) {
            showPage(*form, "TabInput");
            form->btnDispAllClick();
            head->click();
            showPage(*form, commands[c].page);
            runs.push_back(secondsOf([&] { commands[c].run(*form); }));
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
    std::array<std::array<double, commands.size()>, sizes.size()> seconds{};
    for (std::size_t s = 0; s < sizes.size(); ++s)
        seconds[s] = commandSeconds(sizes[s]);
    bool allPass = true;
    std::printf("%-18s %12s %13s %8s %15s  target < %.0f ms and < %.0fx; "
                "at 1,000,000 cards \"box\" past %.1f s\n",
                "command", "10,000 cards", "100,000 cards", "ratio", "1,000,000 cards",
                targetSeconds * 1e3, targetRatio, progressSeconds);
    for (std::size_t c = 0; c < commands.size(); ++c) {
        const double small = seconds[0][c];
        const double large = seconds[1][c];
        const double million = seconds[2][c];
        const double ratio = large / std::max(small, 1e-9);
        const bool pass = large < targetSeconds && ratio < targetRatio;
        if (commands[c].targeted)
            allPass = allPass && pass;
        std::printf("%-18s %9.1f ms %10.1f ms %7.2fx %12.1f ms  %s%s\n", commands[c].name,
                    small * 1e3, large * 1e3, ratio, million * 1e3,
                    commands[c].targeted ? (pass ? "PASS" : "FAIL") : "told",
                    million > progressSeconds ? ", box" : "");
    }
    std::printf("maintenance commands: %s\n", allPass ? "PASS" : "FAIL");
    return 0;
}
