// The inputs on which fuzzing the picture decoders once found a fault, kept
// under fuzz/regressions, must pass the fuzz target's checks for good; so must
// its seeds.
#include "fuzz/PictureChecks.h"
#include "fuzz/PictureSeeds.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

TEST(PictureRegressions, KeptInputsAndSeedsPassTheDecoderChecks) {
    const QDir kept(QStringLiteral(VARDEL_REGRESSIONS_DIR "/picture"));
    for (const QString& name : kept.entryList(QDir::Files)) {
        QFile file(kept.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
        EXPECT_EQ("", pictureDecoderFault(file.readAll().toStdString())) << name.toStdString();
    }
    for (const auto& [name, bytes] : pictureSeeds())
        EXPECT_EQ("", pictureDecoderFault(bytes)) << name;
}

} // namespace
