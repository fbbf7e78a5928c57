#pragma once

#include "scrolling/estimation/ScrollingMotionEstimate.h"
#include "scrolling/estimation/ScrollingMotionEstimatorConfig.h"

#include <QImage>
#include <optional>

namespace lumadex {

// Measures how far the content of a scrolled screen rectangle moved between two frames, whether
// bands at the top and bottom stayed fixed, and how sure the answer is. Features matched across
// the two frames vote for the shift, which the pixels then confirm; with too few matches (plain
// text on a flat background) a pixel search finds it. Holds only its configuration: any thread
// may call it, and concurrent calls are safe. Each thread reuses its own buffers from one call
// to the next, so estimating a stream of frames allocates nothing after the first pair.
class ScrollingMotionEstimator {
public:
    using Config = ScrollingMotionEstimatorConfig;

    explicit ScrollingMotionEstimator(Config config = {}) : config_(config) {}

    const Config& config() const { return config_; }

    // `expectedDeltaY` is the shift of the last appended frame (frame pixels; none, zero or
    // negative for no expectation); `overlapRatio` the least share of a frame that must overlap
    // the previous one, clamped to 0.05 ... 0.95. Every failure is reported in the result.
    ScrollingMotionEstimate estimate(const QImage& previous, const QImage& current,
                                     std::optional<int> expectedDeltaY, double overlapRatio) const;

private:
    Config config_;
};

} // namespace lumadex
