/*
 * Carries out the card page's commands: moving through the view, adding, copying and deleting
 * cards, and following the display and kind choices. Most commands first store the boxes back with
 * copyDispToList, so typing is kept before the page moves or the catalogue changes. Catalogue
 * changes go through perform, and dispMain then shows a position.
 */
#include "ui/mainwindow/VardelMain.h"

#include "core/CatalogueCommand.h"
#include "core/IdNumbers.h"
#include "ui/encoding/Cp932.h"
#include "ui/platform/BoxBytes.h"
#include "ui/platform/MessageRequest.h"
#include "ui/platform/MsgTool.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSlider>

// The Ctrl key named in the hint is not read: a Ctrl+click moves the same way.
void TForm1::btnGoHeadClick() {
    copyDispToList();
    dispMain(0);
}

void TForm1::btnGoPrevClick() {
    copyDispToList();
    if (state_.dispList.empty())
        return;
    if (state_.currentIndex == 0) {
        msgFirstCard();
        return;
    }
    dispMain(state_.currentIndex - 1);
}

void TForm1::btnGoNextClick() {
    copyDispToList();
    if (state_.dispList.empty())
        return;
    if (state_.currentIndex == state_.dispList.count() - 1) {
        msgLastCard();
        return;
    }
    dispMain(state_.currentIndex + 1);
}

void TForm1::btnGoTailClick() {
    copyDispToList();
    if (state_.dispList.empty())
        return;
    dispMain(state_.dispList.count() - 1);
}

void TForm1::TrackBar1Change() {
    copyDispToList();
    dispMain(TrackBar1->sliderPosition());
}

// A new card is named first.
void TForm1::btnAddNewClick() {
    copyDispToList();
    perform(insertCardsCommand({state_.blankCard()}, CommandLabel::newCard));
    dispMain(state_.dispList.count() - 1);
    editName->setFocus();
}

void TForm1::btnCopyCurrentClick() {
    copyDispToList();
    const int at = state_.currentIndex;
    if (at < 0 || at >= state_.dispList.count())
        return;
    perform(
        insertCardsCommand({state_.copyOfCard(*state_.dispList.item(at))}, CommandLabel::copyCard));
    dispMain(state_.dispList.count() - 1);
    // Runs the kind check on the copy just shown, which may give its ID box the next number for
    // its kind.
    cmbKindChange();
}

// Ctrl alone deletes at once; any other state asks twice.
void TForm1::SpeedButton1MouseUp(Qt::MouseButton, Qt::KeyboardModifiers shift) {
    if (state_.dispList.empty() || !shownCard_)
        return;
    // Only Ctrl, Shift and Alt count, so Ctrl+Shift is not Ctrl alone and asks both questions.
    const Qt::KeyboardModifiers held =
        shift & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier);
    if (held != Qt::ControlModifier) {
        if (msgDeleteCard() == mrCancel)
            return;
        if (msgDeleteCardAgain() == mrCancel)
            return;
    }
    deleteBody();
}

// What the boxes hold goes with the card, so that undo brings it back as the
// user last saw it.
void TForm1::deleteBody() {
    copyDispToList();
    const int at = state_.currentIndex;
    if (at < 0 || at >= state_.dispList.count())
        return;
    // The view's position is turned into the catalogue's, because the command deletes by catalogue
    // index.
    perform(deleteCardCommand(state_.cardList.indexOf(state_.dispList.item(at))));
    // With shownCard_ cleared, the card shown next counts as another card, so its picture frame
    // shows until its picture loads.
    shownCard_.reset();
    if (state_.dispList.empty())
        clearCardPage();
    else
        dispMain(state_.currentIndex);
}

void TForm1::cmbDisplayChange() {
    copyDispToList();
    endQuickSearch();
    // Whether the first entry was chosen goes with the text, converted to CP932 with unencodable
    // characters dropped.
    state_.selectDisplay(displayEntry_ == 0, toCp932DroppingUnencodable(cmbDisplay->currentText()));
    if (state_.dispList.empty())
        clearCardPage();
    else
        dispMain(0);
}

void TForm1::cmbKindChange() {
    const std::string kind = boxBytes(cmbKind);
    const std::string idText = boxBytes(editID);
    // An ID that already suits the chosen kind is kept; otherwise it gets that kind's next number.
    if (isKindDifferent(state_.mainTable, kind, idText))
        setBoxBytes(editID, state_.nextIDNum(kind));
}
