/*
 * Formats and judges ScaleResult rows for the scale benchmark. printResult writes one line as each
 * measurement arrives, and printSummary gathers all results into a table with one column per
 * catalogue size. A result with a positive partner median is shown and judged as the ratio of
 * medians; otherwise it is judged by its own median in its unit. judged limits verdicts to sizes
 * up to judgedUpTo, and the summary's verdict comes from each row's largest judged size.
 */
#include "bench/scale/ScaleTable.h"

#include <algorithm>
#include <cstdio>
#include <map>

namespace {

// Short column label: 2000000 gives "2M", 100000 gives "100k", 1500 stays "1500". The million test
// comes first so that 1000000 reads "1M" rather than "1000k".
std::string sizeName(int cards) {
    if (cards % 1000000 == 0)
        return std::to_string(cards / 1000000) + "M";
    if (cards % 1000 == 0)
        return std::to_string(cards / 1000) + "k";
    return std::to_string(cards);
}

// A ratio gets two decimals and an x, so 1.234 gives "1.23x". A plain median gets three
// significant digits and its unit, so 12.345 with "ms" gives "12.3 ms".
std::string figureText(const ScaleResult& result) {
    char text[48];
    if (hasPartner(result))
        std::snprintf(text, sizeof text, "%.2fx", judgedFigure(result));
    else
        std::snprintf(text, sizeof text, "%.3g %s", judgedFigure(result), result.unit.c_str());
    return text;
}

// Uses the same choice as figureText, so the figure and target columns read in the same terms.
std::string targetText(const ScaleResult& result) {
    char text[48];
    if (hasPartner(result))
        std::snprintf(text, sizeof text, "<= %.1fx", result.target);
    else
        std::snprintf(text, sizeof text, "<= %g %s", result.target, result.unit.c_str());
    return text;
}

std::string spreadText(const Spread& spread, const std::string& unit) {
    char text[96];
    std::snprintf(text, sizeof text, "%.3g/%.3g/%.3g %s", spread.min, spread.median, spread.max,
                  unit.c_str());
    return text;
}

} // namespace

// A row without a partner carries an all-zero partner spread, so a positive median signals one. A
// partner median of zero counts as none, which also keeps judgedFigure from dividing by zero.
bool hasPartner(const ScaleResult& result) {
    return result.partner.median > 0;
}

// For example, a measured median of 3 and a partner median of 2 give 1.5.
double judgedFigure(const ScaleResult& result) {
    return hasPartner(result) ? result.measured.median / result.partner.median
                              : result.measured.median;
}

// With judgedUpTo 100000, a row is judged at 1000 and 100000 cards but not at 1000000.
bool judged(const ScaleResult& result) {
    return result.judgedUpTo == 0 || result.cards <= result.judgedUpTo;
}

// A figure equal to the target passes.
bool passes(const ScaleResult& result) {
    return judgedFigure(result) <= result.target;
}

void printResult(const ScaleResult& result) {
    std::printf("%-34s %5s  min/median/max %s", result.row.c_str(), sizeName(result.cards).c_str(),
                spreadText(result.measured, result.unit).c_str());
    if (hasPartner(result))
        std::printf("  partner %s", spreadText(result.partner, result.unit).c_str());
    std::printf("  -> %s (target %s) %s\n", figureText(result).c_str(), targetText(result).c_str(),
                !judged(result)  ? "not judged at this size"
                : passes(result) ? "PASS"
                                 : "FAIL");
    // Flushed so each line appears while later rows are still running, even when stdout is a pipe.
    std::fflush(stdout);
}

void printSummary(const std::vector<ScaleResult>& results) {
    std::vector<std::string> rows;
    std::vector<int> sizes;
    // The (row, 0) key marks a row as seen, so rows keep the order of their first result.
    std::map<std::pair<std::string, int>, const ScaleResult*> byRowAndSize;
    for (const ScaleResult& result : results) {
        if (byRowAndSize.count({result.row, 0}) == 0) {
            byRowAndSize[{result.row, 0}] = &result;
            rows.push_back(result.row);
        }
        if (std::find(sizes.begin(), sizes.end(), result.cards) == sizes.end())
            sizes.push_back(result.cards);
        // A later result for the same row and size replaces the earlier one.
        byRowAndSize[{result.row, result.cards}] = &result;
    }
    // Columns ascend by size, so the last judged result met in the row loop below is the largest
    // judged size.
    std::sort(sizes.begin(), sizes.end());

    std::printf("\nSummary (median; a ratio where the row has a pair partner; judged at the "
                "largest size its target is for)\n%-34s",
                "row");
    for (int cards : sizes)
        std::printf(" %12s", sizeName(cards).c_str());
    std::printf(" %12s  %s\n", "target", "verdict");
    for (const std::string& row : rows) {
        std::printf("%-34s", row.c_str());
        const ScaleResult* largest = nullptr;
        for (int cards : sizes) {
            const auto found = byRowAndSize.find({row, cards});
            if (found == byRowAndSize.end()) {
                std::printf(" %12s", "-");
                continue;
            }
            if (judged(*found->second))
                largest = found->second;
            std::printf(" %12s", figureText(*found->second).c_str());
        }
        // A row whose every size lies beyond judgedUpTo gets no verdict.
        if (largest)
            std::printf(" %12s  %s\n", targetText(*largest).c_str(),
                        passes(*largest) ? "PASS" : "FAIL");
        else
            std::printf(" %12s  %s\n", "-", "not judged at these sizes");
    }
}
