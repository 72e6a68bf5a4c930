#pragma once

#include <QString>

class QImage;

// A pasted picture written to a file, or why it could not be.
struct SavedPicture {
    QString path;
    QString error; // for the error box; empty when the file was written

    bool ok() const { return error.isEmpty(); }
};

// Writes the picture as a PNG file of its own into folder (made, for its user
// alone, when missing), named baseName.png, or "baseName (2).png" and so on
// when that name is taken: no file is ever written over. The file is there
// whole or not at all, and readable by its owner alone.
SavedPicture savePastedPicture(const QImage& image, const QString& folder, const QString& baseName);
