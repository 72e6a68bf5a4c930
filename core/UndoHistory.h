#pragma once

#include "core/CatalogueCommand.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>

// The commands performed on a catalogue, for undo and redo. Every change of
// the catalogue's content goes through perform. There is no limit on the
// number of steps, only on the memory they keep: past budgetBytes the oldest
// steps are forgotten first, but the newest is always kept.
class UndoHistory {
public:
    static constexpr std::size_t budgetBytes = std::size_t{64} << 20;

    // Applies the command and makes it the next to undo; whatever could have
    // been redone is forgotten.
    void perform(Catalogue& catalogue, std::unique_ptr<CatalogueCommand> command);

    bool canUndo() const { return position_ > 0; }
    bool canRedo() const { return position_ < steps_.size(); }
    const CatalogueCommand* nextUndo() const;
    const CatalogueCommand* nextRedo() const;

    // Each returns the command undone or redone; std::logic_error when there
    // is none.
    const CatalogueCommand& undo(Catalogue& catalogue);
    const CatalogueCommand& redo(Catalogue& catalogue);

    std::size_t heldBytes() const { return heldBytes_; }

    // A token of the catalogue's content: equal tokens, equal content as far
    // as this history knows. Each perform gives a new one; undo and redo
    // return to earlier ones. The window compares it with the token of the
    // last save to tell whether anything is unsaved.
    std::uint64_t contentToken() const;

    // The steps held, oldest first, the first `undoCount` of them applied,
    // with the catalogue's card count before and after each; a journal is
    // checked against them before it is replayed.
    struct CardCounts {
        int before;
        int after;
    };
    std::size_t stepCount() const { return steps_.size(); }
    std::size_t undoCount() const { return position_; }
    CardCounts cardCounts(std::size_t step) const {
        return {steps_[step].cardsBefore, steps_[step].cardsAfter};
    }

private:
    struct Step {
        std::unique_ptr<CatalogueCommand> command;
        std::size_t held = 0;
        std::uint64_t token = 0; // the content's token after the command
        int cardsBefore = 0;
        int cardsAfter = 0;
    };

    void recountHeld(Step& step);
    void dropOldestOverBudget();

    std::deque<Step> steps_;
    std::size_t position_ = 0; // steps applied; the rest can be redone
    std::size_t heldBytes_ = 0;
    std::uint64_t startToken_ = 0;
    std::uint64_t lastToken_ = 0;
};
