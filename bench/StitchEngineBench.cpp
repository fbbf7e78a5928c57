// The stitch engine of scrolling capture on one core: one frame of 1680 x 1050 scrolled by
// 40-300 rows (the estimate, the new rows' PNG strip and the bookkeeping; goal: at least 60
// frames a second), and the final render of a 1680 x 20,000 result from its strips, into the
// memory-mapped file as the service configures it and into ordinary memory for comparison.
#include "SyntheticScrollPage.h"
#include "scrolling/ScrollingCaptureService.h"
#include "scrolling/ScrollingStitchEngine.h"
#include "scrolling/stitching/StitchRendering.h"

#include <benchmark/benchmark.h>
#include <random>

namespace {

using lumadex::ScrollingStitchEngine;

constexpr int frameWidth = 1680;
constexpr int frameHeight = 1050;

ScrollingStitchEngine::Config serviceConfig() {
    return lumadex::ScrollingCaptureService::engineConfig({0.2, 500, {}});
}

// The frames of a page scrolled by random steps of 40 to 300 rows.
const std::vector<QImage>& scrolledFrames() {
    static const std::vector<QImage> frames = [] {
        std::mt19937 random(1);
        std::vector<int> tops{0};
        for (int i = 0; i < 30; ++i) {
            tops.push_back(tops.back() + 40 + int(random() % 261));
        }
        const QImage page = lumadex::testing::syntheticPage(frameWidth, tops.back() + frameHeight);
        std::vector<QImage> result;
        for (const int top : tops) {
            result.push_back(lumadex::testing::pageFrame(page, top, frameHeight)
                                 .convertToFormat(QImage::Format_ARGB32_Premultiplied));
        }
        return result;
    }();
    return frames;
}

// Each iteration stitches one frame; the engine starts over (untimed) at the end of the page.
void processFrame(benchmark::State& state) {
    const std::vector<QImage>& frames = scrolledFrames();
    ScrollingStitchEngine engine(serviceConfig());
    std::size_t next = 0;
    std::int64_t appended = 0;
    for (auto _ : state) {
        if (next == frames.size()) {
            state.PauseTiming();
            engine.reset();
            engine.process(frames[0]);
            next = 1;
            state.ResumeTiming();
        } else if (next == 0) {
            state.PauseTiming();
            engine.process(frames[0]);
            next = 1;
            state.ResumeTiming();
        }
        const lumadex::ScrollingStitchOutcome outcome = engine.process(frames[next++]);
        appended += outcome.appended ? 1 : 0;
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["appendedShare"] = double(appended) / double(state.iterations());
    state.counters["retainedMB"] = double(engine.retainedStorageBytes()) / 1e6;
}
BENCHMARK(processFrame)->Unit(benchmark::kMillisecond)->MinTime(3);

// The engine's two largest parts on the same frames, for comparison: the motion estimate and
// the PNG strip of the new rows (about 170 of them).
void estimateOnly(benchmark::State& state) {
    const std::vector<QImage>& frames = scrolledFrames();
    const lumadex::ScrollingMotionEstimator estimator =
        ScrollingStitchEngine::defaultEstimator(serviceConfig());
    std::size_t next = 1;
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            estimator.estimate(frames[next - 1], frames[next], std::nullopt, 0.2));
        next = next + 1 == frames.size() ? 1 : next + 1;
    }
}
BENCHMARK(estimateOnly)->Unit(benchmark::kMillisecond);

void encodeNewRows(benchmark::State& state) {
    const QImage& frame = scrolledFrames()[1];
    for (auto _ : state) {
        benchmark::DoNotOptimize(lumadex::makeStitchSegment(frame, 400, 170, true));
    }
}
BENCHMARK(encodeNewRows)->Unit(benchmark::kMillisecond);

// A 1680 x 20,000 page as the strips an engine keeps (about 170 new rows per frame).
const lumadex::StitchContent& longContent() {
    static const lumadex::StitchContent content = [] {
        const QImage page = lumadex::testing::syntheticPage(frameWidth, 20000)
                                .convertToFormat(QImage::Format_ARGB32_Premultiplied);
        lumadex::StitchContent strips;
        for (int row = 0; row < page.height(); row += 170) {
            const int rows = std::min(170, page.height() - row);
            strips.segments.push_back(*lumadex::makeStitchSegment(page, row, rows, true));
            strips.height += rows;
        }
        return strips;
    }();
    return content;
}

// Argument: 1 to render into the mapped file (as configured: the result is 134 MB), 0 for
// ordinary memory.
void renderLongResult(benchmark::State& state) {
    const lumadex::StitchContent& content = longContent();
    const ScrollingStitchEngine::Config config = serviceConfig();
    const lumadex::StitchRenderLimits limits{
        config.maximumOutputBytes,
        state.range(0) != 0 ? config.mappedRenderingThresholdBytes : (1LL << 40)};
    for (auto _ : state) {
        std::expected<QImage, lumadex::StitchRenderError> image =
            lumadex::renderStitchedImage(content, std::nullopt, frameWidth, limits);
        benchmark::DoNotOptimize(image);
        if (!image) {
            state.SkipWithError("render failed");
        }
    }
    std::int64_t compressed = 0;
    for (const lumadex::StitchSegment& segment : content.segments) {
        compressed += segment.storageBytes();
    }
    state.counters["stripsMB"] = double(compressed) / 1e6;
}
BENCHMARK(renderLongResult)->ArgName("mapped")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

} // namespace
