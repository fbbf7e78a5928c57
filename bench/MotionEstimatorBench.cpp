// One motion estimate of scrolling capture per frame pair, on one core, for typical region
// sizes: the stitch engine runs one per incoming frame, so 60 frames a second leave well under
// 16 ms for everything, the estimate's share being about 10 ms.
#include "SyntheticScrollPage.h"
#include "scrolling/estimation/GrayFrame.h"
#include "scrolling/estimation/ScrollingMotionEstimator.h"

#include <benchmark/benchmark.h>

namespace {

using lumadex::ScrollingMotionEstimate;
using lumadex::ScrollingMotionEstimator;

struct FramePair {
    QImage previous;
    QImage current;
};

FramePair scrolledPair(int width, int height, int shift, bool fixedBands) {
    const QImage page = lumadex::testing::syntheticPage(width, height * 2 + shift);
    FramePair pair{lumadex::testing::pageFrame(page, 100, height),
                   lumadex::testing::pageFrame(page, 100 + shift, height)};
    if (fixedBands) {
        lumadex::testing::paintFixedBands(pair.previous, 64, 48);
        lumadex::testing::paintFixedBands(pair.current, 64, 48);
    }
    return pair;
}

// Arguments: frame width, height, scroll in frame pixels, fixed bands (0 or 1).
void estimatePair(benchmark::State& state) {
    const FramePair pair = scrolledPair(int(state.range(0)), int(state.range(1)),
                                        int(state.range(2)), state.range(3) != 0);
    const ScrollingMotionEstimator estimator;
    ScrollingMotionEstimate result;
    for (auto _ : state) {
        result = estimator.estimate(pair.previous, pair.current, std::nullopt, 0.2);
        benchmark::DoNotOptimize(result);
    }
    state.counters["deltaY"] = result.deltaY;
    state.counters["moved"] = result.kind == ScrollingMotionEstimate::Kind::moved;
}
BENCHMARK(estimatePair)
    ->ArgNames({"w", "h", "scroll", "bands"})
    ->Args({1680, 1050, 40, 0})
    ->Args({1680, 1050, 300, 0})
    ->Args({1680, 1050, 40, 1})
    ->Args({1280, 800, 120, 0})
    ->Args({2880, 1800, 120, 0})
    ->Unit(benchmark::kMillisecond);

// The grey frame alone, the one step that reads every frame pixel.
void grayFrame(benchmark::State& state) {
    const FramePair pair = scrolledPair(int(state.range(0)), int(state.range(1)), 0, false);
    lumadex::motionEstimation::GrayFrameMaker maker;
    lumadex::motionEstimation::GrayFrame frame;
    for (auto _ : state) {
        benchmark::DoNotOptimize(maker.make(pair.current, 840, frame));
    }
}
BENCHMARK(grayFrame)->Args({1680, 1050})->Args({2880, 1800})->Unit(benchmark::kMillisecond);

} // namespace
