#include "core/CatalogueOrigin.h"

#include <gtest/gtest.h>

// The default catalogue is replaced without a question only by itself, or by
// a new catalogue when there is none yet; a catalogue from elsewhere goes back
// where it came from when no one can be asked.
namespace {

struct OriginCase {
    CatalogueSource source;
    bool defaultFileExists;
    bool changed;
    CloseSave close;
    UnattendedSave unattended;
};

constexpr OriginCase originCases[] = {
    {CatalogueSource::defaultFile, true, true, CloseSave::intoDefaultFile,
     UnattendedSave::intoDefaultFile},
    {CatalogueSource::defaultFile, false, false, CloseSave::intoDefaultFile,
     UnattendedSave::intoDefaultFile},
    {CatalogueSource::otherFile, true, true, CloseSave::askUser, UnattendedSave::intoOwnFile},
    {CatalogueSource::otherFile, true, false, CloseSave::askUser, UnattendedSave::nothing},
    {CatalogueSource::otherFile, false, true, CloseSave::askUser, UnattendedSave::intoOwnFile},
    {CatalogueSource::nothing, false, true, CloseSave::intoDefaultFile,
     UnattendedSave::intoDefaultFile},
    {CatalogueSource::nothing, true, true, CloseSave::askUser, UnattendedSave::besideDefaultFile},
    {CatalogueSource::nothing, true, false, CloseSave::askUser, UnattendedSave::nothing},
};

TEST(CatalogueOrigin, TheCloseWritesTheDefaultFileOnlyForItsOwnCatalogue) {
    for (const OriginCase& rule : originCases) {
        SCOPED_TRACE(testing::Message()
                     << "source " << static_cast<int>(rule.source) << ", default file "
                     << rule.defaultFileExists << ", changed " << rule.changed);
        EXPECT_EQ(closeSaveFor(rule.source, rule.defaultFileExists), rule.close);
        EXPECT_EQ(unattendedSaveFor(rule.source, rule.defaultFileExists, rule.changed),
                  rule.unattended);
    }
}

} // namespace
