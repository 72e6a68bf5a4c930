#pragma once

#include <string>

// Where the catalogue on view came from, so that the close never writes one
// catalogue over another by surprise.
enum class CatalogueSource {
    defaultFile, // read at start-up, or opened, from the default data file
    otherFile,   // opened from any other file
    nothing,     // made by New
};

struct CatalogueOrigin {
    CatalogueSource source = CatalogueSource::defaultFile;
    std::string path; // the file, for otherFile
};

// What the close does with the catalogue on view when the user is there.
enum class CloseSave {
    intoDefaultFile, // silently, as every close of the default catalogue does
    askUser,         // save to its own file, replace the default one, or leave it
};

// What the close does when no one may answer (an ending signal, the log-out).
enum class UnattendedSave {
    intoDefaultFile,
    intoOwnFile,       // the file the catalogue came from
    besideDefaultFile, // a new file of its own beside the default one
    nothing,           // nothing to keep: a new catalogue left as it was made
};

// The default data file is written without a question only for the catalogue
// that came from it, or for a new one when there is no default catalogue yet.
CloseSave closeSaveFor(CatalogueSource source, bool defaultFileExists);

// changed: the catalogue differs from what was last read or written.
UnattendedSave unattendedSaveFor(CatalogueSource source, bool defaultFileExists, bool changed);
