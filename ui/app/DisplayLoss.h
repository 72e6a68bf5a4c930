#pragma once

#include <functional>

struct Catalogue;

// When the connection to the display breaks (the X server gone, a crashed
// session, a Wayland compositor that died), Qt says so and ends the program
// at once, from inside its event loop. While an object of this class lives,
// the catalogue is first written to the recovery file: the catalogue as last
// stored, since the widgets went with the display. Once it is written,
// written runs: the recovery file then holds all the journal held.
class DisplayLossRecovery {
public:
    DisplayLossRecovery(const Catalogue& catalogue, std::function<void()> written);
    ~DisplayLossRecovery();
    DisplayLossRecovery(const DisplayLossRecovery&) = delete;
    DisplayLossRecovery& operator=(const DisplayLossRecovery&) = delete;
};
