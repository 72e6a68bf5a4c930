// The picture benchmarks run with an application object, as the program
// decodes pictures (the metafile decoders draw text).
#include <QGuiApplication>

#include <benchmark/benchmark.h>

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
