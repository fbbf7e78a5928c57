#pragma once

#include "scrolling/estimation/GrayFrame.h"
#include "scrolling/estimation/PhotometricMeasures.h"
#include "scrolling/estimation/ScrollingMotionEstimate.h"
#include "scrolling/estimation/ScrollingMotionEstimatorConfig.h"

#include <optional>
#include <vector>

namespace lumadex::motionEstimation {

// The shifts, in analysis rows, that can count as a scroll: from the smallest motion to the
// largest shift that still leaves the required overlap.
struct ShiftBounds {
    int minimum = 0;
    int maximum = 0;
};

ShiftBounds shiftBounds(const GrayFrame& previous, double overlapRatio,
                        const ScrollingMotionEstimatorConfig& config);

// The estimate from pixels alone, for frames with too few feature matches: every candidate
// shift is scored by rows; the best one is a scroll when it fits well and stands out from the
// shifts unlike it (or agrees with the expected shift). Otherwise frames that barely differ in
// place did not move, and anything else failed. Keeps its buffers between frames.
class PhotometricMotionSearch {
public:
    // `expectedDeltaY` in frame pixels, only when above 0; `frameHeight` is the current image's
    // height in pixels.
    ScrollingMotionEstimate estimate(const GrayFrame& previous, const GrayFrame& current,
                                     ShiftBounds bounds, std::optional<int> expectedDeltaY,
                                     int frameHeight, int featureMatchCount,
                                     const ScrollingMotionEstimatorConfig& config);

private:
    struct Candidate {
        int shift;
        double score;
    };
    std::vector<Candidate> candidates_;
    ShiftScorer scorer_;
};

} // namespace lumadex::motionEstimation
