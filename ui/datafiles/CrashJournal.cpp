// The journal beside the default data file holds every change since the file
// was last read or written, so that a crash loses at most the last moment of
// work: a start-up that finds one continuing the file offers to replay it.
#include "ui/mainwindow/VardelMain.h"

#include "core/CatalogueCommand.h"
#include "core/CommandReplay.h"
#include "storage/FileError.h"
#include "storage/Journal.h"
#include "storage/JournalWriter.h"
#include "storage/ProgramPaths.h"
#include "ui/mainwindow/WindowMessages.h"
#include "ui/platform/BoxBytes.h"
#include "ui/settingspage/CategoryTableModel.h"

#include <QTimer>

#include <filesystem>

namespace {

// An origin entry: the source, then the path of the file the catalogue came from.
std::string originBytes(const CatalogueOrigin& origin) {
    return static_cast<char>(origin.source) + origin.path;
}

std::optional<CatalogueOrigin> originOf(const std::string& bytes) {
    if (bytes.empty() || bytes[0] < 0 || bytes[0] > static_cast<char>(CatalogueSource::nothing))
        return std::nullopt;
    return CatalogueOrigin{static_cast<CatalogueSource>(bytes[0]), bytes.substr(1)};
}

int changesIn(const std::vector<JournalEntry>& entries) {
    int changes = 0;
    for (const JournalEntry& entry : entries)
        changes += entry.type != JournalEntryType::origin;
    return changes;
}

} // namespace

void TForm1::journalStep(JournalEntryType type, std::string payload) {
    if (!journal_)
        return;
    journal_->append(type, std::move(payload));
    reportJournalFailure();
}

// The journal replays onto the data file, so it can take back only the steps
// it holds itself. A step taken back or done again beyond those (an undo past
// the last save) is journaled as the whole catalogue it left.
void TForm1::journalUndoOrRedo(JournalEntryType step) {
    if (!journal_)
        return;
    const bool undo = step == JournalEntryType::undo;
    if (undo ? journalSteps_.undone() : journalSteps_.redone()) {
        journalStep(step, {});
        return;
    }
    std::string whole;
    replaceCatalogueCommand(Catalogue(state_))->writeBytes(whole);
    journal_->restartFromFile(dataFilePath());
    journalSteps_ = {};
    journalStep(JournalEntryType::perform, std::move(whole));
    journalOrigin();
}

void TForm1::journalOrigin() {
    journalStep(JournalEntryType::origin, originBytes(origin_));
}

// Told once: the session goes on, but until the journal can be written again
// a crash loses what was not saved.
void TForm1::reportJournalFailure() {
    if (journalFailureTold_ || !journal_)
        return;
    const std::string failure = journal_->failure();
    if (failure.empty())
        return;
    journalFailureTold_ = true;
    tellJournalNotWritten(QString::fromStdString(journalFilePath()),
                          QString::fromStdString(failure));
}

// At start-up, once the default catalogue has been read: a journal that
// continues it means the last session ended without its close. Whatever the
// answer, the session then keeps a journal of its own from here on.
void TForm1::resumeFromJournal() {
    const std::string journalPath = journalFilePath();
    std::error_code noJournal;
    if (std::filesystem::exists(journalPath, noJournal)) {
        try {
            // Replayed over a catalogue read only in part, the changes would land
            // on the wrong cards.
            if (!defaultFileNotRead_.isEmpty())
                setJournalAsideTelling(journalPath);
            else
                replayJournal(journalPath,
                              readJournal(journalPath, journalHeaderOfFile(dataFilePath())));
        } catch (const FileError& error) {
            tellJournalNotRead(QString::fromStdString(journalPath),
                               QString::fromStdString(error.reason()), {});
        }
    }
    startJournal();
}

void TForm1::replayJournal(const std::string& journalPath, const JournalRead& read) {
    if (read.state != JournalState::continues) {
        setJournalAsideTelling(journalPath);
        return;
    }
    const int changes = changesIn(read.entries);
    if (changes == 0)
        return;
    if (!askReplayJournal(changes)) {
        setJournalAside(journalPath);
        return;
    }
    std::vector<ReplayRecord> records;
    std::optional<CatalogueOrigin> lastOrigin;
    for (const JournalEntry& entry : read.entries) {
        if (entry.type == JournalEntryType::origin)
            lastOrigin = originOf(entry.payload);
        else
            records.push_back({static_cast<ReplayStep>(entry.type), entry.payload});
    }
    const Whereabouts before = whereabouts();
    {
        const CategoryTableModel::Reset mainReset(*mainTableModel_);
        const CategoryTableModel::Reset expReset(*expTableModel_);
        if (!replayRecords(state_, history_, records)) {
            setJournalAsideTelling(journalPath);
            return;
        }
    }
    replayed_ = read.entries;
    for (const JournalEntry& entry : replayed_) {
        if (entry.type == JournalEntryType::perform)
            journalSteps_.performed();
        else if (entry.type == JournalEntryType::undo)
            journalSteps_.undone();
        else if (entry.type == JournalEntryType::redo)
            journalSteps_.redone();
    }
    if (lastOrigin) {
        origin_ = *lastOrigin;
        if (origin_.source == CatalogueSource::otherFile) {
            state_.dataFileName = origin_.path;
            claimFileLock(origin_.path);
        } else if (origin_.source == CatalogueSource::defaultFile) {
            state_.dataFileName = dataFilePath();
        }
        whereaboutsAround_[history_.nextUndo()] = {before, whereabouts()};
    }
    setBoxBytes(editUser, state_.userName);
    putSettingToCombo();
    showWholeCatalogue();
    contentChanged();
}

void TForm1::setJournalAsideTelling(const std::string& journalPath) {
    try {
        tellJournalNotRead(QString::fromStdString(journalPath), {},
                           QString::fromStdString(setJournalAside(journalPath)));
    } catch (const FileError& error) {
        tellJournalNotRead(QString::fromStdString(journalPath),
                           QString::fromStdString(error.reason()), {});
    }
}

// A new journal continues the data file as it is on disk; a replayed one is
// written into it again, so that a second crash loses none of it.
void TForm1::startJournal() {
    journal_ = std::make_unique<JournalWriter>(journalFilePath(), dataFilePath());
    for (JournalEntry& entry : replayed_)
        journal_->append(entry.type, std::move(entry.payload));
    replayed_.clear();
    journalOrigin();
}

// After the default data file was written: the journal starts again from it.
void TForm1::journalSaved(const std::string& path) {
    if (!journal_ || !isDefaultDataFile(path))
        return;
    journal_->restartFromFile(dataFilePath());
    journalSteps_ = {};
    journalOrigin();
}

void TForm1::endJournal() {
    if (journal_)
        journal_->finish();
    journal_.reset();
}
