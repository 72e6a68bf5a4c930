#pragma once

#include <QString>

#include <string>
#include <vector>

// The window's own boxes beyond the fixed messages: they tell what went wrong
// with a file and name it.

// The file was read only in part; aside names the copy of it that no save
// replaces, or is empty when no copy was made. Only the default data file is
// copied aside: any other file (ownFile false) is left where it is, untouched.
void showDamagedFileBox(const QString& path, const QString& aside, bool ownFile = true);

// A copy aside of a damaged file would leave its folder short of space: true
// only when the user says to copy all the same.
bool askCopyDespiteSpace(const QString& path, qint64 size, qint64 available);

// The closing save failed; true when the user chooses to close without saving.
// Every answer but an explicit "No" keeps the window open.
bool askCloseWithoutSaving(const QString& path, const QString& detail);

// The default data file was not read completely at start-up, or is marked
// read-only (why says which), so the close asks before it replaces the file. Yes (the default)
// closes and leaves the file as it is, No saves over it, Cancel goes back.
int askReplaceDataFile(const QString& path, const QString& why);

// The same two questions when no one may be there to answer (the program is
// ended by a signal): the error output tells what happens, and the answer is
// the one that changes no file (mrYes: close leaving the file; true: close).
int tellDataFileKept(const QString& path, const QString& why);
bool tellCloseWithoutSaving(const QString& path, const QString& detail);

// A save succeeded, but earlier content could not become backup 1 and lies
// apart under the names given; nothing when none are given. Unattended, the
// error output tells it instead of a box.
void tellPreviousContentKept(const std::vector<std::string>& kept, bool unattended);

// Tells, with no one to answer, where the session's edits went: the recovery
// file, or nowhere when failure (the reason) is not empty.
void tellRecoveryFile(const QString& path, const QString& failure);

// An earlier run left a recovery file: true to show it in place of the
// catalogue held. Either way it is kept, under the name aside.
bool askOpenRecoveryFile(const QString& path, const QString& writtenAt, const QString& aside);

// Start-up found no data file but a complete copy of one: true to restore it.
bool askRestoreDataFile(const QString& path, const QString& copy, const QString& savedAt);

// Start-up could not open the default data file.
void showCannotOpenDataFile(const QString& path, const QString& why);

// Another copy of the program runs on the same program folder; its process
// is 0 when the lock does not name it.
void showAnotherCopyRunning(const QString& folder, qint64 otherProcess);

// The folder for the program's own files was open to other accounts and is
// now its user's alone, or it cannot be narrowed (why says why not).
void tellProgramFolderNarrowed(const QString& folder);
void tellProgramFolderOpenToOthers(const QString& folder, const QString& why);

// No lock file can be made in the program folder: the program runs, and its
// close asks before it replaces the data file.
void showProgramLockNotTaken(const QString& lockFile, const QString& why);

// Another copy of the program has that catalogue file open, so it is not opened.
void showFileOpenElsewhere(const QString& path, qint64 otherProcess, const QString& lockFile);

// The folder for the program's own files is missing and cannot be made.
void showCannotMakeProgramFolder(const QString& folder, const QString& why);

// The journal of the last run holds changes beyond the data file just read:
// true to replay them (はい, the default).
bool askReplayJournal(int changes);

// The journal of the last run cannot be replayed (damaged, of another data
// file, or the data file was not read whole): it lies aside under the name
// aside, or, when it could not be moved (why says why), where it was.
void tellJournalNotRead(const QString& path, const QString& why, const QString& aside);

// The journal cannot be written: a crash would lose what no save has written.
void tellJournalNotWritten(const QString& path, const QString& why);
