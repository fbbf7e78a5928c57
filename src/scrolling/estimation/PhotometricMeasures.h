#pragma once

#include "scrolling/estimation/GrayFrame.h"
#include "scrolling/estimation/ScrollingMotionEstimatorConfig.h"

#include <vector>

namespace lumadex::motionEstimation {

// How well the previous frame, moved up by a shift, covers the current one.
struct ShiftVerification {
    double confidence = 0;    // 1 - trimmedMean / 96, at least 0
    double trimmedMean = 255; // mean difference of the best 80 % of the blocks
    double goodFraction = 0;  // share of blocks whose mean difference is at most 12

    bool operator==(const ShiftVerification&) const = default;
};

// Compares the overlap block by block (12 x 8 blocks, every second row and column), leaving out
// rows inside the fixed bands of either frame; judges on the textured blocks when there are
// any, since flat blocks agree at every shift. Keeps its buffers between frames.
class ShiftVerifier {
public:
    ShiftVerification verify(const GrayFrame& previous, const GrayFrame& current, int shift,
                             int topRows, int bottomRows);

private:
    std::vector<double> allBlocks_;
    std::vector<double> texturedBlocks_;
};

// Scores a candidate shift by `pixelFallbackRows` rows spread over the overlap, about
// `pixelFallbackColumns` columns each: the mean difference of the best three quarters of the
// rows, so rows crossed by a cursor or an animation do not count. 0 ... 255, lower is better;
// 255 when nothing overlaps or the shift is negative. Keeps its buffer between calls.
class ShiftScorer {
public:
    double score(const GrayFrame& previous, const GrayFrame& current, int shift,
                 const ScrollingMotionEstimatorConfig& config);

private:
    std::vector<double> rowMeans_;
};

} // namespace lumadex::motionEstimation
