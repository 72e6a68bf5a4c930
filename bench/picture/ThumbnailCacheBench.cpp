// A gallery tile's thumbnail of a camera photo, made from the photo and read
// back from the desktop's shared cache: what a second start saves on every
// tile. The photo is a 12-megapixel JPEG, as phones take them; the cache
// lives in a temporary folder. Run offscreen.
#include "tests/support/PictureSamples.h"
#include "ui/picture/PictureLoader.h"
#include "ui/picture/ThumbnailCache.h"
#include "ui/picture/ThumbnailMemory.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

constexpr auto tileSize = ThumbnailSize::large;

class PhotoAndCache {
    QTemporaryDir folder_; // made before the names within it

public:
    PhotoAndCache() {
        QFile file(photoPath);
        file.open(QIODevice::WriteOnly);
        file.write(jpegBytes(cameraLikePhoto({4000, 3000}, 1), JpegKind::baseline, 90));
    }
    const QString photoPath = folder_.filePath(QStringLiteral("photo.jpg"));
    const ThumbnailCache cache{folder_.filePath(QStringLiteral("thumbnails"))};
};

PhotoAndCache& fixture() {
    static PhotoAndCache made;
    return made;
}

void BM_DecodePhotoToThumbnail(benchmark::State& state) {
    const int edge = thumbnailEdge(tileSize);
    for (auto _ : state) {
        const PictureLoad load = loadPicture(fixture().photoPath, QSize(edge, edge));
        if (!load.ok())
            state.SkipWithError("the photo could not be decoded");
        benchmark::DoNotOptimize(thumbnailOf(load.image, tileSize).constBits());
    }
}

void BM_ReadCachedThumbnail(benchmark::State& state) {
    const int edge = thumbnailEdge(tileSize);
    const QImage thumbnail =
        thumbnailOf(loadPicture(fixture().photoPath, QSize(edge, edge)).image, tileSize);
    if (!fixture().cache.write(fixture().photoPath, tileSize, thumbnail))
        state.SkipWithError("the cache could not be written");
    for (auto _ : state)
        benchmark::DoNotOptimize(fixture().cache.read(fixture().photoPath, tileSize).constBits());
}

// What a cold cache adds to each thumbnail it makes.
void BM_WriteThumbnail(benchmark::State& state) {
    const int edge = thumbnailEdge(tileSize);
    const QImage thumbnail =
        thumbnailOf(loadPicture(fixture().photoPath, QSize(edge, edge)).image, tileSize);
    for (auto _ : state)
        if (!fixture().cache.write(fixture().photoPath, tileSize, thumbnail))
            state.SkipWithError("the cache could not be written");
}

// A gallery scrolling through ten thousand cards: every tile looked up, and
// the ones not in memory put in, evicting the least recently used.
void BM_MemoryScrolledThrough(benchmark::State& state) {
    QImage tile(256, 192, QImage::Format_RGB32);
    tile.fill(Qt::gray);
    QStringList paths;
    for (int card = 0; card < 10000; ++card)
        paths << QStringLiteral("/photos/%1.jpg").arg(card);
    for (auto _ : state) {
        ThumbnailMemory memory;
        for (const QString& path : paths) {
            if (memory.find(path, tileSize).isNull())
                memory.insert(path, tileSize, tile);
        }
        benchmark::DoNotOptimize(memory.bytes());
    }
}

BENCHMARK(BM_DecodePhotoToThumbnail)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteThumbnail)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadCachedThumbnail)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MemoryScrolledThrough)->Unit(benchmark::kMillisecond);

} // namespace
