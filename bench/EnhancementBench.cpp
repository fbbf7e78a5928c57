// How long each one-step enhancement takes on a full Retina screenshot (2880 x 1800 pixels).
#include "render/AIEnhancementService.h"

#include <QImage>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <random>

namespace {

using lumadex::AIEnhancementMode;

// A screenshot-like picture: flat panels, a gradient, and mild noise.
lumadex::Picture screenshot() {
    QImage image(2880, 1800, QImage::Format_ARGB32_Premultiplied);
    std::mt19937 random(3);
    std::uniform_int_distribution<int> noise(-6, 6);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const int panel = (x / 480 + y / 300) % 3;
            const int base = panel == 0 ? 230 : panel == 1 ? 60 + x * 120 / image.width() : 140;
            const int v = std::clamp(base + noise(random), 0, 255);
            line[x] = qRgb(v, std::clamp(v - 20, 0, 255), std::clamp(v + 15, 0, 255));
        }
    }
    return lumadex::Picture{std::move(image), {1440, 900}};
}

void enhance(benchmark::State& state, AIEnhancementMode mode) {
    const lumadex::Picture picture = screenshot();
    for (auto _ : state) {
        auto result = lumadex::AIEnhancementService::enhance(picture, mode, 0.7);
        benchmark::DoNotOptimize(result);
    }
}

BENCHMARK_CAPTURE(enhance, auto, AIEnhancementMode::automatic) -> Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(enhance, sharpen, AIEnhancementMode::sharpen)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(enhance, denoise, AIEnhancementMode::denoise)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);
BENCHMARK_CAPTURE(enhance, enhanceColors, AIEnhancementMode::enhanceColors)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(enhance, upscale, AIEnhancementMode::upscale)->Unit(benchmark::kMillisecond);

} // namespace
