#pragma once

#include "tests/picture/PictureTestHelpers.h"
#include "ui/picture/PictureDecoders.h"

#include <gtest/gtest.h>

#include <span>

// Each damaged bitmap of the table is refused with the bitmap message; the
// sound one shows.
inline void expectBitmapVerdicts(std::span<const DamageCase> cases) {
    for (const auto& c : cases) {
        const PictureLoad load = decodeBitmap(c.bytes);
        EXPECT_EQ(c.sound ? QString() : QStringLiteral("ビットマップイメージが不正です"),
                  load.error)
            << c.name;
        EXPECT_EQ(c.sound, !load.image.isNull()) << c.name;
    }
}
