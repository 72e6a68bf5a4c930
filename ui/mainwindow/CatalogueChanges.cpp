// Every change of the catalogue's content goes through one path: it is
// applied as a command, kept for undo and redo, and written to the journal
// that outlives a crash.
#include "ui/mainwindow/VardelMain.h"

#include "core/CatalogueCommand.h"
#include "storage/Journal.h"
#include "ui/menus/CommandNames.h"
#include "ui/platform/BoxBytes.h"
#include "ui/settingspage/CategoryTableModel.h"

#include <QAction>
#include <QLineEdit>

void TForm1::perform(std::unique_ptr<CatalogueCommand> command) {
    std::string bytes;
    command->writeBytes(bytes);
    history_.perform(state_, std::move(command));
    // A command dropped from the history may have left its address to this one.
    whereaboutsAround_.erase(history_.nextUndo());
    journalStep(JournalEntryType::perform, std::move(bytes));
    journalSteps_.performed();
    contentChanged();
}

void TForm1::contentChanged() {
    updateUndoItems();
    showCaption();
}

bool TForm1::unsavedChanges() const {
    return history_.contentToken() != writtenToken_;
}

void TForm1::markWritten() {
    writtenToken_ = history_.contentToken();
    showCaption();
}

// The items name what they would take back; with nothing to take back they
// keep their plain names and stay off.
void TForm1::updateUndoItems() {
    const CatalogueCommand* undoable = history_.nextUndo();
    const CatalogueCommand* redoable = history_.nextRedo();
    mnuUndo->setText(undoItemText(undoable ? std::optional(undoable->label()) : std::nullopt));
    mnuRedo->setText(redoItemText(redoable ? std::optional(redoable->label()) : std::nullopt));
    mnuUndo->setEnabled(undoable != nullptr);
    mnuRedo->setEnabled(redoable != nullptr);
}

// What the user typed and has not yet stored back is a change of its own,
// and the first one undo takes back.
void TForm1::storePendingEdits() {
    commitCellEdits();
    storeBackIfCardPageActive();
    storeUserName();
}

void TForm1::storeUserName() {
    std::string typed = boxBytes(editUser);
    if (typed != state_.userName)
        perform(setUserNameCommand(std::move(typed)));
}

void TForm1::mnuUndoClick() {
    storePendingEdits();
    if (!history_.canUndo())
        return;
    const CatalogueCommand& undone = history_.undo(state_);
    journalUndoOrRedo(JournalEntryType::undo);
    showUndoneOrRedone(undone, false);
}

void TForm1::mnuRedoClick() {
    storePendingEdits();
    if (!history_.canRedo())
        return;
    const CatalogueCommand& redone = history_.redo(state_);
    journalUndoOrRedo(JournalEntryType::redo);
    showUndoneOrRedone(redone, true);
}

// The window shows what changed back: the tables and the user name as they
// are now, the card concerned on the card page (the first card of the view
// for a command on the whole catalogue), and the list and count of the view.
void TForm1::showUndoneOrRedone(const CatalogueCommand& command, bool applied) {
    if (const auto found = whereaboutsAround_.find(&command); found != whereaboutsAround_.end())
        takeWhereabouts(applied ? found->second.after : found->second.before);
    mainTableModel_->reload();
    expTableModel_->reload();
    setBoxBytes(editUser, state_.userName);
    if (command.label() == CommandLabel::userName)
        setCaptionFromUser();
    contentChanged();
    const CardList& view = state_.dispList;
    if (view.empty()) {
        showNoCard();
        return;
    }
    const int concerned = command.cardConcerned(applied);
    const int onView = concerned >= 0 && concerned < state_.cardList.count()
                           ? view.indexOf(state_.cardList.item(concerned))
                           : -1;
    state_.currentIndex = onView < 0 ? 0 : onView;
    // The boxes hold the values the command replaced; they must not be
    // stored back over the card.
    shownCard_.reset();
    if (cardPageActive())
        dispMain(state_.currentIndex);
    else
        dispListGrid();
}

TForm1::Whereabouts TForm1::whereabouts() const {
    return {origin_, state_.dataFileName};
}

// Undoing an Open or a New gives the catalogue back the file it came from,
// so that a later save never writes it into the other catalogue's file.
void TForm1::rememberWhereaboutsAround(const Whereabouts& before) {
    if (const CatalogueCommand* done = history_.nextUndo())
        whereaboutsAround_[done] = {before, whereabouts()};
}

void TForm1::takeWhereabouts(const Whereabouts& place) {
    origin_ = place.origin;
    state_.dataFileName = place.dataFileName;
    if (origin_.source == CatalogueSource::otherFile)
        claimFileLock(origin_.path);
    journalOrigin();
    showCaption();
}
