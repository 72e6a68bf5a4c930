#include "core/CommandReplay.h"

#include <memory>
#include <optional>

namespace {

using Commands = std::vector<std::unique_ptr<CatalogueCommand>>;

// The card counts the history would see, step by step, without running any
// command: the steps the history holds, then the journal's.
class DryRun {
public:
    DryRun(const Catalogue& catalogue, const UndoHistory& history)
        : cards_(catalogue.cardList.count()), position_(history.undoCount()) {
        for (std::size_t step = 0; step < history.stepCount(); ++step)
            steps_.push_back(history.cardCounts(step));
    }

    bool perform(const CatalogueCommand& command) {
        const std::optional<int> after = command.cardCountAfter(cards_);
        if (!after)
            return false;
        steps_.resize(position_);
        steps_.push_back({cards_, *after});
        ++position_;
        cards_ = *after;
        return true;
    }

    bool undo() {
        if (position_ == 0)
            return false;
        cards_ = steps_[--position_].before;
        return true;
    }

    bool redo() {
        if (position_ == steps_.size())
            return false;
        cards_ = steps_[position_++].after;
        return true;
    }

private:
    int cards_;
    std::size_t position_;
    std::vector<UndoHistory::CardCounts> steps_;
};

// Reads every record and checks it against the dry run; the commands to
// perform come back in order, or nothing when any record is refused.
std::optional<Commands> checkedCommands(const Catalogue& catalogue, const UndoHistory& history,
                                        const std::vector<ReplayRecord>& records) {
    DryRun dryRun(catalogue, history);
    Commands commands;
    for (const ReplayRecord& record : records) {
        bool fits = false;
        switch (record.step) {
        case ReplayStep::perform:
            if (auto command = readCommand(record.commandBytes)) {
                fits = dryRun.perform(*command);
                commands.push_back(std::move(command));
            }
            break;
        case ReplayStep::undo:
            fits = record.commandBytes.empty() && dryRun.undo();
            break;
        case ReplayStep::redo:
            fits = record.commandBytes.empty() && dryRun.redo();
            break;
        }
        if (!fits)
            return std::nullopt;
    }
    return commands;
}

} // namespace

bool replayRecords(Catalogue& catalogue, UndoHistory& history,
                   const std::vector<ReplayRecord>& records) {
    std::optional<Commands> commands = checkedCommands(catalogue, history, records);
    if (!commands)
        return false;
    auto next = commands->begin();
    for (const ReplayRecord& record : records) {
        switch (record.step) {
        case ReplayStep::perform:
            history.perform(catalogue, std::move(*next++));
            break;
        case ReplayStep::undo:
            // The history may have let go of the oldest steps to keep within
            // its budget, as it did in the session the journal kept.
            if (history.canUndo())
                history.undo(catalogue);
            break;
        case ReplayStep::redo:
            history.redo(catalogue);
            break;
        }
    }
    return true;
}
