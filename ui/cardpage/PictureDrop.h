#pragma once

#include <QString>

#include <optional>

class QMimeData;

// The picture file that a drop or the clipboard offers: exactly one local,
// plain file whose extension the picture loader reads. Anything else (a web
// address, a folder, a text file, several files at once) offers none.
std::optional<QString> pictureFileOf(const QMimeData& data);
