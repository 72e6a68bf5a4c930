#pragma once

#include <QString>

// The questions that keep one catalogue from being written over another: at
// the close of a catalogue that did not come from the default data file, and
// before a save over a file that someone else changed meanwhile.

// own: the file the catalogue came from, empty for a new catalogue. Yes saves
// it there (for a new one, under a name to choose), No replaces the default
// catalogue with it, OK closes without saving, Cancel goes back.
int askWhereToSaveAtClose(const QString& own, const QString& defaultFile, bool changed);

// The second question before changes are left unsaved; true to leave them.
bool confirmCloseWithoutSaving();

// Yes keeps both (ours goes to keptAs), No overwrites, Cancel goes back.
int askFileChangedElsewhere(const QString& path, const QString& keptAs);

// Ours went to keptAs beside path: a box, or the error output when no one
// may be there to read it.
void tellKeptBoth(const QString& path, const QString& keptAs, bool unattended);

// A new catalogue ended by a signal went to a file of its own.
void tellNewCatalogueSavedAs(const QString& path);
