/*
 * Keeps commands in a deque split by position_: those before it are applied and can be undone,
 * those from it on can be redone. heldBytes_ is the sum of each step's held, and recountHeld keeps
 * it right whenever a step changes state. Each perform takes a fresh token, and startToken_ names
 * the content undo returns to.
 */
#include "core/UndoHistory.h"

#include <stdexcept>

void UndoHistory::perform(Catalogue& catalogue, std::unique_ptr<CatalogueCommand> command) {
    // Counted before apply, so the step records the cards before and after the command.
    const int cardsBefore = catalogue.cardList.count();
    command->apply(catalogue);
    while (steps_.size() > position_) {
        heldBytes_ -= steps_.back().held;
        steps_.pop_back();
    }
    // held starts at 0, so recountHeld adds the whole of the command's count.
    steps_.push_back(
        {std::move(command), 0, ++lastToken_, cardsBefore, catalogue.cardList.count()});
    ++position_;
    recountHeld(steps_.back());
    dropOldestOverBudget();
}

const CatalogueCommand* UndoHistory::nextUndo() const {
    return canUndo() ? steps_[position_ - 1].command.get() : nullptr;
}

const CatalogueCommand* UndoHistory::nextRedo() const {
    return canRedo() ? steps_[position_].command.get() : nullptr;
}

const CatalogueCommand& UndoHistory::undo(Catalogue& catalogue) {
    if (!canUndo())
        throw std::logic_error("nothing to undo");
    Step& step = steps_[--position_];
    step.command->undo(catalogue);
    // What a command holds can differ between applied and undone, so it is counted again.
    recountHeld(step);
    return *step.command;
}

const CatalogueCommand& UndoHistory::redo(Catalogue& catalogue) {
    if (!canRedo())
        throw std::logic_error("nothing to redo");
    Step& step = steps_[position_++];
    step.command->apply(catalogue);
    recountHeld(step);
    return *step.command;
}

std::uint64_t UndoHistory::contentToken() const {
    // startToken_ stays 0 until a step is dropped, then takes that step's token.
    return position_ == 0 ? startToken_ : steps_[position_ - 1].token;
}

void UndoHistory::recountHeld(Step& step) {
    heldBytes_ -= step.held;
    step.held = step.command->heldBytes();
    heldBytes_ += step.held;
}

void UndoHistory::dropOldestOverBudget() {
    // The size test keeps the newest step even when it alone is over the budget.
    while (heldBytes_ > budgetBytes && steps_.size() > 1) {
        // The content the dropped step led to is now where undo stops.
        startToken_ = steps_.front().token;
        heldBytes_ -= steps_.front().held;
        steps_.pop_front();
        --position_;
    }
}
