#include "VardelMain.h"

#include "BoxBytes.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSlider>
#include <QTabWidget>

// The card page's text fields with their boxes, in the order they are filled.
template <typename Form> auto TForm1::textFields(Form& form) {
    return std::to_array<std::pair<std::string TCard::*, QWidget*>>({
        {&TCard::Name, form.editName},
        {&TCard::Kind, form.cmbKind},
        {&TCard::Season, form.cmbSeason},
        {&TCard::Storage, form.cmbStorage},
        {&TCard::Status, form.cmbStatus},
        {&TCard::Obtain, form.cmbObtain},
        {&TCard::Brand, form.cmbBrand},
        {&TCard::Material, form.cmbMaterial},
        {&TCard::Number, form.editNumber},
        {&TCard::ID, form.editID},
        {&TCard::Rank, form.cmbRank},
        {&TCard::Cteg1, form.cmbCteg1},
        {&TCard::Cteg2, form.cmbCteg2},
        {&TCard::ObtainDate, form.editObtainDate},
        {&TCard::Price, form.editPrice},
        {&TCard::Cleaning, form.editCleaning},
    });
}

namespace {

void fillBox(QWidget* box, const std::string& bytes) {
    if (auto* combo = qobject_cast<QComboBox*>(box))
        setBoxBytes(combo, bytes);
    else
        setBoxBytes(static_cast<QLineEdit*>(box), bytes);
}

std::string readBox(const QWidget* box) {
    if (auto* combo = qobject_cast<const QComboBox*>(box))
        return boxBytes(combo);
    return boxBytes(static_cast<const QLineEdit*>(box));
}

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
    for (const auto& [field, box] : textFields(*this))
        fillBox(box, (*card).*field);
    setMemoBytes(Memo1, card->Memo);
    dispImage(card->ImageFile);
    state_.currentIndex = index;
    shownCard_ = card;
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
// card is still in the catalogue; never anywhere else, and never raises.
void TForm1::copyDispToList() {
    if (!shownCard_)
        return;
    const CardList& view = state_.dispList;
    const int at = state_.currentIndex;
    const bool stillOnView = at >= 0 && at < view.count() && view.item(at) == shownCard_;
    if (!stillOnView && state_.cardList.indexOf(shownCard_) < 0)
        return;
    TCard& card = *shownCard_;
    for (const auto& [field, box] : textFields(*this))
        card.*field = readBox(box);
    card.Memo = memoBytes(Memo1);
}

void TForm1::dispImage(const std::string&) {
    Image1->hide();
}

// The page after the last card of the view went: nothing left to show.
void TForm1::clearCardPage() {
    for (const auto& [field, box] : textFields(*this))
        fillBox(box, {});
    setMemoBytes(Memo1, {});
    Image1->hide();
    pnlNodeCnt->clear();
    const QSignalBlocker blocker(TrackBar1);
    TrackBar1->setRange(0, 0);
    TrackBar1->setValue(0);
    shownCard_.reset();
    enableCardBoxes(false);
}

// Boxes with no card behind them would take typing that no card keeps.
void TForm1::enableCardBoxes(bool cardShown) {
    for (const auto& [field, box] : textFields(*this))
        box->setEnabled(cardShown);
    Memo1->setEnabled(cardShown);
    cmbColor->setEnabled(cardShown);
    noCardHint->setVisible(!cardShown);
}

bool TForm1::cardPageActive() const {
    return pgMain->currentWidget() == TabInput;
}

void TForm1::storeBackIfCardPageActive() {
    if (cardPageActive())
        copyDispToList();
}
