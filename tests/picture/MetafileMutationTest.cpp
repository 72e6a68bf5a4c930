/*
 * Feeds each metafile decoder randomly damaged copies of a fixture holding every record kind. Each
 * load must end either with a non-null image or with the metafile error message. The fixture must
 * load intact first. Each round then overwrites a few bytes and sometimes truncates the copy,
 * drawing from one generator seeded once, so a failing round number can be reproduced with the
 * same standard library.
 */
#include "tests/support/MetafileFixtures.h"
#include "ui/picture/PictureDecoders.h"

#include <gtest/gtest.h>

#include <random>

namespace {

// Any file at all reaches the decoders; a few hundred random damages to the
// fixtures must each give an image or the message, never a crash. A longer
// run under the sanitizers takes VARDEL_METAFILE_MUTATIONS rounds.
int mutationRounds() {
    bool set = false;
    // set is false when the variable is missing or is not a whole number, and the count then falls
    // back to 300; a set value of 0 runs no rounds.
    const int rounds = qEnvironmentVariableIntValue("VARDEL_METAFILE_MUTATIONS", &set);
    return set ? rounds : 300;
}

QByteArray mutated(QByteArray bytes, std::mt19937& random) {
    std::uniform_int_distribution<int> byteValue(0, 255);
    const auto anywhere = [&] {
        return std::uniform_int_distribution<qsizetype>(0, bytes.size() - 1)(random);
    };
    // One to six byte positions are changed, and they may repeat; anywhere rereads the size on
    // each call and needs a non-empty array, since its range ends at size minus one.
    const int changes = std::uniform_int_distribution<int>(1, 6)(random);
    for (int i = 0; i < changes; ++i)
        bytes[anywhere()] = static_cast<char>(byteValue(random));
    // One time in five the copy is cut to a random length from 0 to one less than its size, so a
    // cut always loses at least the last byte.
    if (std::bernoulli_distribution(0.2)(random))
        bytes.truncate(anywhere());
    return bytes;
}

struct MutationCase {
    const char* name;
    QByteArray (*file)();
    PictureLoad (*decode)(const QByteArray&, QSize);
};

const MutationCase mutationCases[] = {
    {"Emf", emfWithEveryRecord, decodeEmf},
    {"Wmf", wmfWithEveryRecord, decodeWmf},
};

class MutatedMetafile : public testing::TestWithParam<MutationCase> {};

TEST_P(MutatedMetafile, GivesAnImageOrTheDamagedMessage) {
    const QByteArray intact = GetParam().file();
    ASSERT_TRUE(GetParam().decode(intact, {}).ok());
    std::mt19937 random(20240607);
    for (int round = 0; round < mutationRounds(); ++round) {
        const QByteArray bytes = mutated(intact, random);
        const PictureLoad load = GetParam().decode(bytes, {});
        if (load.ok())
            ASSERT_FALSE(load.image.isNull()) << "round " << round;
        else
            ASSERT_EQ(load.error, QStringLiteral("メタファイルが不正です")) << "round " << round;
    }
}

INSTANTIATE_TEST_SUITE_P(Formats, MutatedMetafile, testing::ValuesIn(mutationCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
