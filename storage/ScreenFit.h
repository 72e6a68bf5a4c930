#pragma once

#include "FormPosition.h"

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

// A saved placement made fit for the screens there are now. Its screen is the
// one nearest its title bar (among those the bar lies on, the one holding most
// of it). A window whose title bar cannot be reached there, or which is bigger
// than that screen, is brought wholly onto it, shrunk to the screen's size but
// never below the window's minimum. Any other placement stands as saved, partly
// off screen or not. Without screens nothing is changed.
FormPlacement fitOnScreens(const FormPlacement& placement, const std::vector<ScreenArea>& screens,
                           int minimumWidth, int minimumHeight);
