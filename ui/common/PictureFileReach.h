#pragma once

#include <QString>

// What of a card's picture file can be opened on the desktop: the file while
// it is there, its folder while that is there (to look for a file gone).
struct PictureFileReach {
    bool file = false;
    bool folder = false;
};

PictureFileReach pictureFileReach(const QString& file);
