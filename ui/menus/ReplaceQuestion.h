#pragma once

class QString;

// Asks whether the file of that path, which the user did not name as it
// stands, may be written over; true to write over it.
bool askReplaceExistingFile(const QString& path);
