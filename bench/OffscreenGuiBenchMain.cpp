// Main for benchmarks that paint with Qt (the synthetic pages need fonts): an offscreen
// QGuiApplication around Google Benchmark's run.
#include <QGuiApplication>
#include <benchmark/benchmark.h>

int main(int argc, char** argv) {
    int appArgc = 1;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(appArgc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
