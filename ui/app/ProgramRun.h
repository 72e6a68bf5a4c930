#pragma once

#include <QString>

class QApplication;

// The program from the moment its application object exists to its end:
// the answer is the exit status. A program folder that cannot be made, or a
// second copy on the same program folder, is reported and ends the program
// at once with status 1, having touched no file. A catalogue file named opens
// once the window shows, as File > Open opens the file chosen. After a close
// that saved the catalogue the process ends here at once, leaving the cards
// for the system to take back with it.
// The installed program's folder that other accounts can read is made its
// user's alone, with a note; when it cannot be, the user is told so.
void keepProgramFolderPrivate();

int runVardel(QApplication& app, const QString& catalogueFile = {});
