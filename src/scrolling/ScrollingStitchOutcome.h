#pragma once

#include <cstdint>

namespace lumadex {

// What the stitch engine did with one frame.
enum class ScrollingStitchDisposition {
    seeded,
    appended,
    duplicate,
    noMotion,
    matchFailed,
    discontinuity,
    horizontalMotion,
    outputLimitReached,
};

// The stitch engine's report for one processed frame. Compared field by field, so a NaN
// confidence never compares equal.
struct ScrollingStitchOutcome {
    bool appended = false;
    std::int64_t addedHeightPixels = 0;
    bool duplicate = false;
    bool reachedBottom = false;
    std::int64_t totalHeightPixels = 0;
    std::int64_t acceptedFrameCount = 0;
    ScrollingStitchDisposition disposition = ScrollingStitchDisposition::seeded;
    double confidence = 0;
    std::int64_t horizontalOffsetPixels = 0;
    std::int64_t consecutiveFailureCount = 0;

    friend bool operator==(const ScrollingStitchOutcome&, const ScrollingStitchOutcome&) = default;
};

} // namespace lumadex
