#pragma once

#include "ui/mainwindow/VardelMain.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLatin1String>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <memory>

// The wall-clock seconds of a step, the events it left handled too.
template <typename Step> double secondsOf(Step&& step) {
    QElapsedTimer timer;
    timer.start();
    step();
    QCoreApplication::processEvents();
    return timer.nsecsElapsed() / 1e9;
}

// The program folder of a run, holding the default file of that many cards.
class ProgramFolder {
public:
    explicit ProgramFolder(int cards);
    // Holding that catalogue as its default file.
    explicit ProgramFolder(const Catalogue& catalogue);
    ~ProgramFolder();

private:
    QTemporaryDir dir_;
};

// A control of the window, found by its name as a user's tools find it.
template <typename Control> Control* control(TForm1& form, const char* name) {
    auto* found = form.findChild<Control*>(QLatin1String(name));
    if (!found) {
        std::fprintf(stderr, "the window has no control named %s\n", name);
        std::abort();
    }
    return found;
}

std::unique_ptr<TForm1> shownWindow();

// The application of a window benchmark: offscreen, in the catalogue's font,
// with every message box answered OK.
std::unique_ptr<QApplication> benchApplication(int& argc, char** argv);
