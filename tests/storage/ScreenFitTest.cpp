/*
 * Table-driven checks of `fitOnScreens` and `minimumOnScreens`: each case gives a saved placement
 * and a list of screen areas, and states where the window must end up or what minimum it gets.
 * `placed` builds the placements, the named `ScreenArea` constants are shared screen layouts, and
 * `expectFits` runs a table with the minimum fixed at 680 x 480, tagging each case with its name.
 * The expected values below are the only rules the tests fix. Each named case is a worked example
 * of moving, growing or shrinking a placement.
 */
#include "storage/ScreenFit.h"

#include "tests/storage/StorageTestSupport.h"

#include <gtest/gtest.h>

#include <span>

namespace {
// Fills a placement field by field, so that the case tables stay one line per placement.
FormPlacement placed(int left, int top, int width, int height) {
    FormPlacement placement;
    placement.left = left;
    placement.top = top;
    placement.width = width;
    placement.height = height;
    return placement;
}

// Screens are given as left, top, width and height: `rightMonitor` starts where `laptop` ends, and
// `belowPanel` is the laptop less a 30-pixel strip at the top.
const ScreenArea laptop{0, 0, 1280, 1024};
const ScreenArea rightMonitor{1280, 0, 1920, 1080};
const ScreenArea belowPanel{0, 30, 1280, 994};

struct FitCase {
    const char* name;
    FormPlacement saved;
    std::vector<ScreenArea> screens;
    FormPlacement expected;
};

// The window's minimum is 680 x 480.
void expectFits(std::span<const FitCase> cases) {
    // `SCOPED_TRACE` adds the case name to every failure, because the cases share one test and one
    // line of code.
    for (const FitCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.expected, fitOnScreens(c.saved, c.screens, 680, 480));
    }
}

TEST(ScreenFit, APlacementWhoseTitleBarCannotBeReachedComesBackOnScreen) {
    // A window is moved only when too little of it is left to grip. With 180 pixels showing at
    // left 1100 it stays, but with 50 pixels at -630 it moves. When it moves, it stops at the
    // nearest edge: 2000 becomes 1280 - 680 = 600, and top 1100 becomes 1024 - 500 = 524. Beyond
    // the second monitor, 3500 becomes 3200 - 700 = 2500. With no screens the placement comes back
    // unchanged.
    const FitCase cases[] = {
        {"well inside", placed(100, 50, 700, 500), {laptop}, placed(100, 50, 700, 500)},
        {"partly off the right edge, grip left",
         placed(1100, 50, 700, 500),
         {laptop},
         placed(1100, 50, 700, 500)},
        {"partly below the bottom",
         placed(100, 900, 700, 500),
         {laptop},
         placed(100, 900, 700, 500)},
        {"on a monitor since unplugged",
         placed(2000, 10, 680, 480),
         {laptop},
         placed(600, 10, 680, 480)},
        {"on a monitor left of the screen, since unplugged",
         placed(-1500, 200, 700, 500),
         {laptop},
         placed(0, 200, 700, 500)},
        {"too little of the title bar left to grip",
         placed(-630, 200, 680, 480),
         {laptop},
         placed(0, 200, 680, 480)},
        {"title bar above the screen",
         placed(100, -40, 700, 500),
         {laptop},
         placed(100, 0, 700, 500)},
        {"title bar partly above the screen",
         placed(100, -5, 700, 500),
         {laptop},
         placed(100, 0, 700, 500)},
        {"title bar below the screen",
         placed(100, 1100, 700, 500),
         {laptop},
         placed(100, 524, 700, 500)},
        {"title bar under a panel",
         placed(10, 10, 680, 480),
         {belowPanel},
         placed(10, 30, 680, 480)},
        {"on the second monitor",
         placed(1500, 100, 700, 500),
         {laptop, rightMonitor},
         placed(1500, 100, 700, 500)},
        {"across two monitors",
         placed(1000, 100, 700, 500),
         {laptop, rightMonitor},
         placed(1000, 100, 700, 500)},
        {"beyond the second monitor",
         placed(3500, 100, 700, 500),
         {laptop, rightMonitor},
         placed(2500, 100, 700, 500)},
        {"no screen known", placed(5000, -500, 700, 500), {}, placed(5000, -500, 700, 500)},
    };
    expectFits(cases);
}

TEST(ScreenFit, APlacementSmallerThanTheMinimumGrowsToItAndStaysReachable) {
    // Only the size grows to 680 x 480 and the corner stays put, even when the grown window passes
    // the bottom or right edge.
    const FitCase cases[] = {
        {"inside", placed(100, 50, 300, 200), {laptop}, placed(100, 50, 680, 480)},
        {"grown past the bottom, title bar on screen",
         placed(100, 900, 300, 100),
         {laptop},
         placed(100, 900, 680, 480)},
        {"grown past the right edge, grip still left",
         placed(1100, 50, 300, 200),
         {laptop},
         placed(1100, 50, 680, 480)},
    };
    expectFits(cases);
}

TEST(ScreenFit, AWindowBiggerThanItsScreenShrinksToItButNotBelowItsMinimum) {
    const ScreenArea small{0, 0, 640, 400};
    // Shrinking uses the screen holding the title bar. For "wider only" the width becomes 1280 at
    // left 0, and the top becomes 1024 - 480 = 544. On the right monitor, 2000 x 1050 becomes 1920
    // wide at left 1280, and the top becomes 1080 - 1050 = 30. A 1800-wide window there fits and
    // is left alone.
    const FitCase cases[] = {
        {"bigger both ways", placed(100, 100, 3000, 2000), {laptop}, placed(0, 0, 1280, 1024)},
        {"wider only", placed(100, 700, 1500, 480), {laptop}, placed(0, 544, 1280, 480)},
        {"exactly the screen", placed(0, 0, 1280, 1024), {laptop}, placed(0, 0, 1280, 1024)},
        {"screen smaller than the minimum",
         placed(10, 10, 680, 480),
         {small},
         placed(0, 0, 640, 400)},
        {"screen narrower than the minimum",
         placed(10, 10, 680, 480),
         {ScreenArea{0, 0, 640, 1024}},
         placed(0, 10, 640, 480)},
        {"too big for the first screen, not for the title bar's",
         placed(1400, 50, 1800, 1050),
         {laptop, rightMonitor},
         placed(1400, 50, 1800, 1050)},
        {"too big for the title bar's screen",
         placed(1400, 50, 2000, 1050),
         {laptop, rightMonitor},
         placed(1280, 30, 1920, 1050)},
    };
    expectFits(cases);
}

struct MinimumCase {
    const char* name;
    FormPlacement placement;
    std::vector<ScreenArea> screens;
    OuterSize expected;
};

// A window manager cannot place a window bigger than its screen, so the
// minimum gives way to the screen the window stands on; 640 x 360 is a screen
// of 1280 x 720 pixels scaled by two.
TEST(ScreenFit, TheMinimumIsCutToTheScreenTheWindowStandsOn) {
    // The minimum is taken from the screen under the placement. At left 1300 that is the 600-wide
    // `narrowRight`, so the width drops to 600 and the height stays 480. At left 10 it is the
    // laptop, and the full 680 x 480 stands. With no screens the minimum is unchanged.
    const ScreenArea scaledLaptop{0, 0, 640, 360};
    const ScreenArea scaledBelowPanel{0, 20, 640, 340};
    const ScreenArea narrowRight{1280, 0, 600, 1024};
    const MinimumCase cases[] = {
        {"a screen that holds it", placed(10, 10, 680, 480), {laptop}, {680, 480}},
        {"a scaled small screen", placed(10, 10, 680, 480), {scaledLaptop}, {640, 360}},
        {"under a panel", placed(10, 10, 680, 480), {scaledBelowPanel}, {640, 340}},
        {"a narrow screen only", placed(1300, 10, 680, 480), {laptop, narrowRight}, {600, 480}},
        {"the big one of two", placed(10, 10, 680, 480), {laptop, narrowRight}, {680, 480}},
        {"no screen known", placed(10, 10, 680, 480), {}, {680, 480}},
    };
    for (const MinimumCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.expected, minimumOnScreens(c.placement, c.screens, 680, 480));
    }
}

TEST(ScreenFit, AWindowOnAScreenSmallerThanItsMinimumLiesWhollyOnIt) {
    // When the cut minimum equals the whole screen, any saved size ends as exactly that screen's
    // area. That holds even for a 200 x 100 window, which grows to 640 x 360 at the screen's
    // corner.
    const ScreenArea scaledLaptop{0, 0, 640, 360};
    const ScreenArea scaledRight{1280, 0, 640, 360};
    const FitCase cases[] = {
        {"the saved size", placed(10, 10, 680, 480), {scaledLaptop}, placed(0, 0, 640, 360)},
        {"smaller than the screen, too",
         placed(30, 40, 200, 100),
         {scaledLaptop},
         placed(0, 0, 640, 360)},
        {"on the small one of two",
         placed(1300, 10, 680, 480),
         {laptop, scaledRight},
         placed(1280, 0, 640, 360)},
    };
    expectFits(cases);
}
} // namespace
