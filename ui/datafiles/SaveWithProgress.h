#pragma once

#include "storage/CatalogueSave.h"

#include <string>

class QWidget;

// Saves as saveCatalogue does, writing on a worker thread while the window
// keeps being painted and, once the save takes a moment, shows a progress box
// over it. The box has no キャンセル: a save runs to its end, so that the file
// stays whole. Being window-modal it keeps the catalogue from changing while
// the worker reads it. A save asked for while another is writing waits for it
// first, so that one file is never written twice at once. A failed save
// throws FileError as saveCatalogue does.
SaveReport saveWithProgress(QWidget* over, const std::string& path, const Catalogue& catalogue);

// True while a save is writing its file.
bool saveUnderWay();

// Waits until the save under way, if any, has written its file; false when
// that save failed (its own caller tells why).
bool waitForSaveUnderWay();
