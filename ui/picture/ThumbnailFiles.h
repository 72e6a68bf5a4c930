#pragma once

#include <QImage>
#include <QString>

// The folder and its missing parents, each created readable by its owner
// alone; true when the folder is there.
bool makeOwnerOnlyFolder(const QString& path);

// The image as a PNG (with the image's text keys) written to a new file in
// the target's folder and renamed over the target, so that a reader never
// sees half a file; the file is readable by its owner alone.
bool writePngAtomically(const QString& target, const QImage& image);
