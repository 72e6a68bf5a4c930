#pragma once

#include "storage/FormPosition.h"

#include <vector>

// The part of a screen a window may take, in screen pixels.
struct ScreenArea {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

// The user drags a window by the strip along its top edge. The strip counts as
// reachable on a screen when its whole height and this much of its width (or
// all of it, for a narrower window) lie on that screen.
constexpr int titleBarHeight = 24;
constexpr int titleBarGrip = 100;

struct OuterSize {
    int width = 0;
    int height = 0;

    bool operator==(const OuterSize&) const = default;
};

// The least size a window may take where a placement puts it: its own
// minimum, cut down to the screen nearest its title bar (among those the bar
// lies on, the one holding most of it). A window manager cannot place a window
// bigger than its screen, and a screen of few pixels, or one scaled up, can be
// smaller than the window's minimum. Without screens the minimum stands.
OuterSize minimumOnScreens(const FormPlacement& placement, const std::vector<ScreenArea>& screens,
                           int minimumWidth, int minimumHeight);

// A saved placement made fit for the screens there are now, on the screen
// minimumOnScreens names. The window takes at least its minimum there. A window
// whose title bar cannot then be reached, which is bigger than that screen or
// whose minimum that screen cut, is brought wholly onto it, shrunk to the
// screen's size but never below that minimum. Any other placement stands as saved, partly off
// screen or not. Without screens nothing is changed.
FormPlacement fitOnScreens(const FormPlacement& placement, const std::vector<ScreenArea>& screens,
                           int minimumWidth, int minimumHeight);
