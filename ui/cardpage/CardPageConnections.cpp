/*
 * Wires the card page's buttons, track bar, choice boxes and field boxes to the TForm1 handlers,
 * and sets the input guards. The delete button goes through an event filter rather than a click
 * signal, so its handler sees the modifier keys held at release. Typing in any field box restarts
 * typingPause_, whose timeout stores the boxes back.
 */
#include "ui/mainwindow/VardelMain.h"

#include "ui/cardpage/FieldBoxes.h"
#include "ui/platform/InputGuard.h"

#include <QComboBox>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSlider>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>

void TForm1::connectCardPage() {
    connect(btnGoHead, &QToolButton::clicked, this, &TForm1::btnGoHeadClick);
    connect(btnGoPrev, &QToolButton::clicked, this, &TForm1::btnGoPrevClick);
    connect(btnGoNext, &QToolButton::clicked, this, &TForm1::btnGoNextClick);
    connect(btnGoTail, &QToolButton::clicked, this, &TForm1::btnGoTailClick);
    connect(btnAddNew, &QPushButton::clicked, this, &TForm1::btnAddNewClick);
    connect(btnCopyCurrent, &QPushButton::clicked, this, &TForm1::btnCopyCurrentClick);
    connect(btnReadImage, &QPushButton::clicked, this, &TForm1::btnReadImageClick);
    connect(btnOpenSettings, &QPushButton::clicked, this,
            [this] { pgMain->setCurrentWidget(TabSetting); });
    connectCardPicture();
    SpeedButton1->installEventFilter(this);

    // Only the user's actions on the track bar run its handler, once per step
    // and once more when the action ends.
    connect(TrackBar1, &QSlider::actionTriggered, this, [this] { TrackBar1Change(); });
    connect(TrackBar1, &QSlider::sliderReleased, this, &TForm1::TrackBar1Change);

    // activated carries the chosen entry's index; typing sets it to -1, so cmbDisplayChange can
    // tell typed text from a chosen entry.
    connect(cmbDisplay, &QComboBox::activated, this, [this](int entry) {
        displayEntry_ = entry;
        cmbDisplayChange();
    });
    connect(cmbDisplay->lineEdit(), &QLineEdit::textEdited, this, [this] {
        displayEntry_ = -1;
        cmbDisplayChange();
    });
    connect(cmbKind, &QComboBox::activated, this, &TForm1::cmbKindChange);
    connect(cmbKind->lineEdit(), &QLineEdit::textEdited, this, &TForm1::cmbKindChange);

    for (const auto& [field, box] : fieldBoxes_)
        guardFieldBox(box, recordLimit(*field));
    guardInput(cmbDisplay, textRecordLimit);

    // Typing is stored back once it pauses, so that the journal holds what the
    // user sees.
    const auto restartPause = [this] { typingPause_->start(); };
    // Each kind of box reports typing through its own signal; a choice box also counts a chosen
    // entry, and the memo's textChanged also fires when the program fills it.
    for (const auto& [field, box] : fieldBoxes_) {
        if (auto* line = qobject_cast<QLineEdit*>(box))
            connect(line, &QLineEdit::textEdited, this, restartPause);
        else if (auto* combo = qobject_cast<QComboBox*>(box)) {
            connect(combo->lineEdit(), &QLineEdit::textEdited, this, restartPause);
            connect(combo, &QComboBox::activated, this, restartPause);
        } else if (auto* memo = qobject_cast<QPlainTextEdit*>(box))
            connect(memo, &QPlainTextEdit::textChanged, this, restartPause);
    }
    // The user name is stored on each pause whichever page is active; the boxes are stored only on
    // the card page.
    connect(typingPause_, &QTimer::timeout, this, [this] {
        storeBackIfCardPageActive();
        storeUserName();
    });
}

// The delete button acts when any mouse button is released on it.
bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    if (watched == SpeedButton1 && event->type() == QEvent::MouseButtonRelease) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        // buttons() is empty only once no mouse button is still held, so a release while another
        // button stays pressed does not act.
        if (mouse->buttons() == Qt::NoButton)
            SpeedButton1MouseUp(mouse->button(), mouse->modifiers());
    }
    // The event is never consumed, so the button still handles its own release.
    return QMainWindow::eventFilter(watched, event);
}
