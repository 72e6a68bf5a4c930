#pragma once

class QApplication;

// The program from the moment its application object exists to its end:
// the answer is the exit status. A second copy on the same program folder
// says so and ends at once with status 1, having touched no file.
int runVardel(QApplication& app);
