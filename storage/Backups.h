#pragma once

#include <string>

// Shifts the three backup generations in the program folder before a save:
// the oldest goes, the others move down one, and the file about to be
// replaced becomes backup 1. A step that fails is skipped silently, and the
// later steps whose names are still taken fail too.
void rotateBackups(const std::string& target);
