#include "ui/mainwindow/VardelMain.h"

#include "core/CatalogueCommand.h"
#include "ui/cardpage/FieldBoxes.h"
#include "ui/cardpage/NoCardHints.h"
#include "ui/common/PictureRequests.h"
#include "ui/encoding/Cp932.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSlider>
#include <QTabWidget>

#include <vector>

namespace {

// A tick at every position while ticks stand at least three pixels apart;
// beyond that every n-th, so a large view paints no more ticks than a small one.
int tickIntervalFor(int maximum, int width) {
    const int room = std::max(width - 20, 1);
    return std::max(1, (maximum * 3 + room - 1) / room);
}

} // namespace

void TForm1::dispMain(int index) {
    const CardList& view = state_.dispList;
    if (index < 0 || index >= view.count())
        return;
    const CardRef card = view.item(index);
    const bool sameCard = card == shownCard_;
    for (const auto& [field, box] : fieldBoxes_)
        fillFieldBox(box, (*card).*field->member);
    state_.currentIndex = index;
    shownCard_ = card;
    // Another card shows the frame behind the picture until its own picture
    // has loaded; the same card shown again keeps its picture meanwhile. A
    // picture that cannot load is reported then, by when the boxes, counter
    // and list all belong to the card it is about.
    describeAbsentPicture(fromCp932(card->ImageFile));
    if (!sameCard)
        Image1->hide();
    showCardPicture(card->ImageFile);
    pnlNodeCnt->setText(QStringLiteral("%1 / %2").arg(index + 1).arg(view.count()));
    {
        const QSignalBlocker blocker(TrackBar1);
        TrackBar1->setRange(0, view.count() - 1);
        TrackBar1->setTickInterval(tickIntervalFor(view.count() - 1, TrackBar1->width()));
        TrackBar1->setValue(index);
    }
    enableCardBoxes(true);
    dispListGrid();
    // The list's selection rule must not move the page off the card just shown.
    state_.currentIndex = index;
}

// Writes the boxes back into the card they were filled from, as long as that
// card is still in the catalogue; never anywhere else, and never raises. Boxes
// that hold what the card holds change nothing, and make no step to undo.
void TForm1::copyDispToList() {
    if (!shownCard_)
        return;
    TCard typed = *shownCard_;
    std::vector<QWidget*> edited;
    for (const auto& [field, box] : fieldBoxes_) {
        std::string bytes = fieldBoxBytes(box);
        if (typed.*field->member == bytes)
            continue;
        typed.*field->member = std::move(bytes);
        edited.push_back(box);
    }
    if (edited.empty())
        return;
    const int inCatalogue = state_.cardList.indexOf(shownCard_);
    if (inCatalogue < 0)
        return;
    perform(storeCardCommand(inCatalogue, std::move(typed)));
    for (QWidget* box : edited)
        forgetBoxTyping(box);
}

// The page after the last card of the view went: nothing left to show.
void TForm1::clearCardPage() {
    for (const auto& [field, box] : fieldBoxes_)
        fillFieldBox(box, {});
    describeAbsentPicture({});
    cardPictureRequests().cancel();
    Image1->hide();
    pnlNodeCnt->clear();
    const QSignalBlocker blocker(TrackBar1);
    TrackBar1->setRange(0, 0);
    TrackBar1->setValue(0);
    shownCard_.reset();
    enableCardBoxes(false);
}

// Boxes with no card behind them would take typing that no card keeps. The
// hint says how to start: with empty category tables, as on a first start,
// the choice lists and identification numbers need those tables first.
void TForm1::enableCardBoxes(bool cardShown) {
    for (const auto& [field, box] : fieldBoxes_)
        box->setEnabled(cardShown);
    const bool tablesEmpty = holdsNoEntries(state_.mainTable) && holdsNoEntries(state_.expTable);
    noCardHint->setText(tablesEmpty ? firstStartHint() : noCardHintText());
    noCardHint->setVisible(!cardShown);
    btnOpenSettings->setVisible(!cardShown && tablesEmpty);
}

bool TForm1::cardPageActive() const {
    return pgMain->currentWidget() == TabInput;
}

void TForm1::storeBackIfCardPageActive() {
    if (cardPageActive())
        copyDispToList();
}
