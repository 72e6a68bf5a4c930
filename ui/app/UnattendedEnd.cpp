// Ending the program when no one may be there to answer: a signal (kill, a
// shut-down, a closed terminal, Ctrl+C) and the session manager's request to
// save before the log-out.
#include "ui/mainwindow/VardelMain.h"

#include "ui/datafiles/SaveWithProgress.h"
#include "ui/platform/MessageBoxSeam.h"

#include <QApplication>
#include <QScopedValueRollback>
#include <QTimer>

#include <chrono>

namespace {

// A box or menu still open runs an event loop of its own inside the command
// that opened it; the window may close only once that command has finished.
bool boxOpen() {
    return messageBoxesOpen() > 0 || QApplication::activeModalWidget() != nullptr ||
           QApplication::activePopupWidget() != nullptr;
}

// Closing a box answers it as its title-bar button does (Cancel), so the
// command that asked goes back without doing anything.
void closeOpenBoxes() {
    if (QWidget* popup = QApplication::activePopupWidget())
        popup->close();
    if (QWidget* modal = QApplication::activeModalWidget())
        modal->close();
}

} // namespace

// Ends as the close box does: the card on view stored back, the catalogue
// saved, the placement written, exit status 0. Where the close would ask, it
// takes the answer that changes no file, and the exit status is then 1. A
// question open when the request comes is closed first (a close question so
// answered goes back to the window), and the end follows once the command
// that asked has finished; a second request meanwhile changes nothing.
void TForm1::requestUnattendedEnd() {
    if (endRequested_)
        return;
    endRequested_ = true;
    endOnceNoBoxIsOpen();
}

void TForm1::endOnceNoBoxIsOpen() {
    using namespace std::chrono_literals;
    if (boxOpen()) {
        closeOpenBoxes();
        QTimer::singleShot(10ms, this, &TForm1::endOnceNoBoxIsOpen);
        return;
    }
    if (!isVisible())
        return; // the window has closed already
    unattended_ = true;
    savedAtClose_ = false;
    close();
    exitStatus_ = savedAtClose_ ? 0 : 1;
}

// The session manager's request to save before it ends the log-on is the
// close query's save, without the close. False when the user chose to go
// back, which asks the session manager to cancel the log-out. A request that
// comes while a save is writing is answered by that save, once it has written.
bool TForm1::saveForSessionEnd(bool mayAsk) {
    if (saveUnderWay())
        return waitForSaveUnderWay();
    const QScopedValueRollback noQuestions(unattended_, !mayAsk);
    return FormCloseQuery();
}
