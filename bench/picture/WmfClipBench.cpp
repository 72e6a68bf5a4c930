// WMF files that change their clipping thousands of times, as drawings from
// CAD and charting programs do: every shape excluded from the clipping once
// drawn, so that what follows stays behind it. The clipping grows by one hole
// a record. libwmf clips only inside a clipping once set, so each file starts
// by setting it to the whole picture, as such drawings do. Run offscreen.
#include "tests/support/WmfWriter.h"
#include "ui/picture/PictureDecoders.h"

#include <benchmark/benchmark.h>

namespace {

const QColor fill(40, 90, 200);
const QColor shape(200, 30, 40);
constexpr int holeSpacing = 4;
constexpr int holesPerRow = 80;

// Holes of two by two units, four apart, in rows of eighty.
QRect hole(int number) {
    return QRect((number % holesPerRow) * holeSpacing + 1, (number / holesPerRow) * holeSpacing + 1,
                 2, 2);
}

QRect frameFor(int holes) {
    return QRect(0, 0, holesPerRow * holeSpacing, (holes / holesPerRow + 1) * holeSpacing);
}

// Every hole excluded first, then one fill over the whole picture.
QByteArray exclusionsThenOneFill(int holes) {
    WmfWriter wmf(frameFor(holes));
    wmf.solidBrush(fill).select(0).nullPen().select(1).intersectClip(frameFor(holes));
    for (int number = 0; number < holes; ++number)
        wmf.excludeClip(hole(number));
    return wmf.rectangle(frameFor(holes)).bytes();
}

// A shape drawn into each hole before it is excluded.
QByteArray drawingBeforeEachExclusion(int holes) {
    WmfWriter wmf(frameFor(holes));
    wmf.solidBrush(shape).select(0).nullPen().select(1).intersectClip(frameFor(holes));
    for (int number = 0; number < holes; ++number)
        wmf.rectangle(hole(number)).excludeClip(hole(number));
    return wmf.solidBrush(fill).select(2).rectangle(frameFor(holes)).bytes();
}

void decode(benchmark::State& state, const QByteArray& file) {
    for (auto _ : state) {
        const PictureLoad load = decodeWmf(file, {});
        if (!load.ok())
            state.SkipWithError("the decoder refused the file");
        benchmark::DoNotOptimize(load.image.constBits());
    }
}

void BM_ExclusionsThenOneFill(benchmark::State& state) {
    decode(state, exclusionsThenOneFill(static_cast<int>(state.range(0))));
}

void BM_DrawingBeforeEachExclusion(benchmark::State& state) {
    decode(state, drawingBeforeEachExclusion(static_cast<int>(state.range(0))));
}

BENCHMARK(BM_ExclusionsThenOneFill)->Arg(1000)->Arg(4000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrawingBeforeEachExclusion)->Arg(1000)->Arg(4000)->Unit(benchmark::kMillisecond);

} // namespace
