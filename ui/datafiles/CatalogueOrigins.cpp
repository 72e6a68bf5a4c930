// Where the catalogue on view came from: the default data file, another file
// or nothing (New). The caption names a file that is not the default one.
#include "ui/mainwindow/VardelMain.h"

#include "storage/CatalogueSave.h"
#include "storage/ProgramPaths.h"

#include <QFile>

#include <filesystem>

void TForm1::setOriginFrom(const std::string& path) {
    if (isDefaultDataFile(path))
        origin_ = {CatalogueSource::defaultFile, dataFilePath()};
    else
        origin_ = {CatalogueSource::otherFile, path};
    markUnchanged();
    markWritten();
    journalOrigin();
}

void TForm1::setOriginNew() {
    origin_ = {CatalogueSource::nothing, {}};
    markUnchanged();
    markWritten();
    journalOrigin();
}

// Only a catalogue from elsewhere needs it: the default one is saved at every
// close whatever changed, and a million cards take a moment to digest.
void TForm1::markUnchanged() {
    if (origin_.source != CatalogueSource::defaultFile)
        digestWhenReadOrWritten_ = catalogueDigest(state_);
}

bool TForm1::changedSinceReadOrWritten() const {
    return catalogueDigest(state_) != digestWhenReadOrWritten_;
}

QString TForm1::captionFileSuffix() const {
    switch (origin_.source) {
    case CatalogueSource::defaultFile:
        return {};
    case CatalogueSource::otherFile:
        return QStringLiteral("  — ") + QFile::decodeName(QByteArray::fromStdString(
                                            std::filesystem::path(origin_.path).filename()));
    case CatalogueSource::nothing:
        return tr("  — 新規データ");
    }
    return {};
}
