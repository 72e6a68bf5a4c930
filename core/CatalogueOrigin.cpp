/*
 * Maps where the catalogue came from to what closing it does; unattendedSaveFor first takes
 * closeSaveFor's answer and picks a target only where a user would have been asked.
 */
#include "core/CatalogueOrigin.h"

CloseSave closeSaveFor(CatalogueSource source, bool defaultFileExists) {
    switch (source) {
    case CatalogueSource::defaultFile:
        return CloseSave::intoDefaultFile;
    case CatalogueSource::otherFile:
        return CloseSave::askUser;
    case CatalogueSource::nothing:
        return defaultFileExists ? CloseSave::askUser : CloseSave::intoDefaultFile;
    }
    // Reached only for a value outside the enum; asking is then the default.
    return CloseSave::askUser;
}

UnattendedSave unattendedSaveFor(CatalogueSource source, bool defaultFileExists, bool changed) {
    switch (closeSaveFor(source, defaultFileExists)) {
    case CloseSave::intoDefaultFile:
        return UnattendedSave::intoDefaultFile;
    case CloseSave::askUser:
        break;
    }
    // An unchanged catalogue needs no save; a changed one goes to its own file, or beside the
    // default one when it has none.
    if (!changed)
        return UnattendedSave::nothing;
    return source == CatalogueSource::otherFile ? UnattendedSave::intoOwnFile
                                                : UnattendedSave::besideDefaultFile;
}
