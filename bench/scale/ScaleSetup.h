#pragma once

#include <string>

// What every row of one catalogue size works on.
struct ScaleSetup {
    int cards = 0;
    int pairs = 5;
    std::string launcher;    // the whole-program launcher, bench_scale_launcher
    std::string dataFolder;  // a program folder holding the default file of that many cards
    std::string emptyFolder; // a program folder with no default file
};
