/*
 * Fits a saved window placement to the screens present now. Each decision hangs on the title bar
 * strip along the window's top: nearestScreen picks one screen for it, cutTo caps the window's
 * minimum to that screen, and fitOnScreens either keeps the placement or clamps size and position
 * along each axis with fitAlong. Spans are half-open pixel ranges, so a length is end minus begin.
 */
#include "storage/ScreenFit.h"

#include <algorithm>
#include <limits>

namespace {
struct Span {
    int begin;
    int end; // one past the last pixel
};

int overlap(Span a, Span b) {
    // [0,100) and [50,200) overlap by 50; spans that do not meet give 0, not a negative.
    return std::max(0, std::min(a.end, b.end) - std::max(a.begin, b.begin));
}

// How far apart two spans lie, 0 when they touch or overlap.
int gap(Span a, Span b) {
    // [0,100) and [150,200) lie 50 apart.
    return std::max({0, a.begin - b.end, b.begin - a.end});
}

struct TitleBar {
    Span across;
    Span down;
};

TitleBar titleBarOf(const FormPlacement& p) {
    // The bar spans the window's full width and titleBarHeight pixels down from its top.
    return {{p.left, p.left + p.width}, {p.top, p.top + titleBarHeight}};
}

Span acrossOf(const ScreenArea& s) {
    return {s.left, s.left + s.width};
}

Span downOf(const ScreenArea& s) {
    return {s.top, s.top + s.height};
}

bool reachableOn(const TitleBar& bar, const ScreenArea& screen) {
    // A window 60 wide needs all 60 pixels of its bar on the screen; one 500 wide needs 100.
    const int grip = std::min(titleBarGrip, bar.across.end - bar.across.begin);
    return overlap(bar.down, downOf(screen)) == titleBarHeight &&
           overlap(bar.across, acrossOf(screen)) >= grip;
}

// The screen nearest the title bar: the least distance, and among screens the
// bar touches alike, the one holding most of it.
const ScreenArea& nearestScreen(const TitleBar& bar, const std::vector<ScreenArea>& screens) {
    // Both callers return early on an empty list, so front() exists.
    const ScreenArea* best = &screens.front();
    long long bestDistance = std::numeric_limits<long long>::max();
    long long bestArea = -1;
    for (const ScreenArea& screen : screens) {
        const long long dx = gap(bar.across, acrossOf(screen));
        const long long dy = gap(bar.down, downOf(screen));
        // Squared distance in long long, so large gaps cannot overflow int; every screen the bar
        // touches scores 0.
        const long long distance = dx * dx + dy * dy;
        const long long area = static_cast<long long>(overlap(bar.across, acrossOf(screen))) *
                               overlap(bar.down, downOf(screen));
        // Strict comparisons keep the earlier screen on a full tie.
        if (distance < bestDistance || (distance == bestDistance && area > bestArea)) {
            best = &screen;
            bestDistance = distance;
            bestArea = area;
        }
    }
    return *best;
}

// A length and its start along one axis, wholly inside the screen's span; the
// minimum is one the screen holds.
void fitAlong(int& start, int& length, Span screen, int minimum) {
    // Screen [0,1920), length 2500, start 1500, minimum 800: length becomes 1920 and start max(0,
    // min(1500, 0)) = 0.
    length = std::max(std::min(length, screen.end - screen.begin), minimum);
    start = std::max(screen.begin, std::min(start, screen.end - length));
}

OuterSize cutTo(const ScreenArea& screen, int minimumWidth, int minimumHeight) {
    // A minimum of 800×600 on a 640×480 screen becomes 640×480.
    return {std::min(minimumWidth, screen.width), std::min(minimumHeight, screen.height)};
}
} // namespace

OuterSize minimumOnScreens(const FormPlacement& placement, const std::vector<ScreenArea>& screens,
                           int minimumWidth, int minimumHeight) {
    if (screens.empty())
        return {minimumWidth, minimumHeight};
    return cutTo(nearestScreen(titleBarOf(placement), screens), minimumWidth, minimumHeight);
}

FormPlacement fitOnScreens(const FormPlacement& placement, const std::vector<ScreenArea>& screens,
                           int minimumWidth, int minimumHeight) {
    if (screens.empty())
        return placement;
    const ScreenArea& screen = nearestScreen(titleBarOf(placement), screens);
    const OuterSize minimum = cutTo(screen, minimumWidth, minimumHeight);
    FormPlacement fitted = placement;
    fitted.width = std::max(fitted.width, minimum.width);
    fitted.height = std::max(fitted.height, minimum.height);
    const bool tooBig = fitted.width > screen.width || fitted.height > screen.height;
    // A changed minimum marks a screen smaller than the window's own minimum.
    const bool minimumCut = minimum != OuterSize{minimumWidth, minimumHeight};
    if (reachableOn(titleBarOf(fitted), screen) && !tooBig && !minimumCut)
        return fitted;
    // Each axis is clamped on its own, so a window off screen only sideways keeps its vertical
    // position.
    fitAlong(fitted.left, fitted.width, acrossOf(screen), minimum.width);
    fitAlong(fitted.top, fitted.height, downOf(screen), minimum.height);
    return fitted;
}
