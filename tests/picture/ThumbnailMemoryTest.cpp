/*
 * Tests ThumbnailMemory, an in-memory store of thumbnails keyed by path and ThumbnailSize and held
 * within a byte budget. Eviction drops the least recently used entry, and find counts as a use.
 * bytes() is the sum of sizeInBytes over the images kept, and budgets here are counted in whole
 * tiles.
 */
#include "ui/picture/ThumbnailMemory.h"

#include <gtest/gtest.h>

namespace {

// The default tile is 16x16 RGB32 at 4 bytes a pixel, so 1024 bytes.
QImage tile(QColor colour, int edge = 16) {
    QImage image(edge, edge, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// Every default tile has this size, so a budget of 3 * tileBytes holds exactly three.
const qsizetype tileBytes = tile(Qt::red).sizeInBytes();

TEST(ThumbnailMemory, KeepsWithinItsBudgetByDroppingTheLeastRecentlyUsed) {
    ThumbnailMemory memory(3 * tileBytes);
    memory.insert(QStringLiteral("a"), ThumbnailSize::normal, tile(Qt::red));
    memory.insert(QStringLiteral("b"), ThumbnailSize::normal, tile(Qt::green));
    memory.insert(QStringLiteral("c"), ThumbnailSize::normal, tile(Qt::blue));
    // This find makes "a" recent, which leaves "b" as the oldest entry: the order becomes b, c, a.
    EXPECT_EQ(memory.find(QStringLiteral("a"), ThumbnailSize::normal).pixelColor(0, 0),
              QColor(Qt::red));

    memory.insert(QStringLiteral("d"), ThumbnailSize::normal, tile(Qt::gray));
    EXPECT_FALSE(memory.contains(QStringLiteral("b"), ThumbnailSize::normal)) << "least recent";
    for (const char* kept : {"a", "c", "d"})
        EXPECT_TRUE(memory.contains(QString::fromLatin1(kept), ThumbnailSize::normal)) << kept;
    EXPECT_EQ(memory.bytes(), 3 * tileBytes);

    // The order is now c, a, d, so inserting "e" drops "c" while "a" stays.
    memory.insert(QStringLiteral("e"), ThumbnailSize::normal, tile(Qt::cyan));
    EXPECT_FALSE(memory.contains(QStringLiteral("c"), ThumbnailSize::normal));
    EXPECT_TRUE(memory.contains(QStringLiteral("a"), ThumbnailSize::normal));
}

TEST(ThumbnailMemory, OneFileAtTwoSizesIsTwoThumbnails) {
    // The default budget must hold a 128-pixel tile (64 KiB) and a 256-pixel tile (256 KiB)
    // together.
    ThumbnailMemory memory;
    memory.insert(QStringLiteral("a"), ThumbnailSize::normal, tile(Qt::red, 128));
    memory.insert(QStringLiteral("a"), ThumbnailSize::large, tile(Qt::blue, 256));
    EXPECT_EQ(memory.find(QStringLiteral("a"), ThumbnailSize::normal).width(), 128);
    EXPECT_EQ(memory.find(QStringLiteral("a"), ThumbnailSize::large).width(), 256);
    EXPECT_TRUE(memory.find(QStringLiteral("a"), ThumbnailSize::xLarge).isNull());
    EXPECT_EQ(memory.bytes(), tile(Qt::red, 128).sizeInBytes() + tile(Qt::red, 256).sizeInBytes());
}

TEST(ThumbnailMemory, AThumbnailKeptAgainReplacesTheOldOne) {
    ThumbnailMemory memory(3 * tileBytes);
    memory.insert(QStringLiteral("a"), ThumbnailSize::normal, tile(Qt::red));
    // Keeping the same key again replaces the entry, so its bytes are counted once.
    memory.insert(QStringLiteral("a"), ThumbnailSize::normal, tile(Qt::green));
    EXPECT_EQ(memory.bytes(), tileBytes);
    EXPECT_EQ(memory.find(QStringLiteral("a"), ThumbnailSize::normal).pixelColor(0, 0),
              QColor(Qt::green));
}

TEST(ThumbnailMemory, AThumbnailLargerThanTheBudgetIsNotKeptAndDropsNothing) {
    ThumbnailMemory memory(2 * tileBytes);
    memory.insert(QStringLiteral("a"), ThumbnailSize::normal, tile(Qt::red));
    // A 64x64 tile is 16 KiB, more than the 2 KiB budget. It is rejected without evicting anything
    // first.
    memory.insert(QStringLiteral("huge"), ThumbnailSize::xLarge, tile(Qt::blue, 64));
    EXPECT_FALSE(memory.contains(QStringLiteral("huge"), ThumbnailSize::xLarge));
    EXPECT_TRUE(memory.contains(QStringLiteral("a"), ThumbnailSize::normal));
    EXPECT_EQ(memory.bytes(), tileBytes);
}

} // namespace
