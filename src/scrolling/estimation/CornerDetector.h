#pragma once

#include "scrolling/estimation/GrayFrame.h"
#include "scrolling/estimation/ScrollingMotionEstimatorConfig.h"

#include <array>
#include <optional>
#include <vector>

namespace lumadex::motionEstimation {

// A corner found by the segment test, in analysis pixels, with its strength.
struct Corner {
    int x = 0;
    int y = 0;
    int score = 0;

    bool operator==(const Corner&) const = default;
};

// The circle of the segment test, clockwise from straight up, y growing downwards.
// clang-format off
inline constexpr std::array<std::array<int, 2>, 16> fastCircle = {{
    {0, -3}, {1, -3}, {2, -2}, {3, -1}, {3, 0}, {3, 1}, {2, 2}, {1, 3},
    {0, 3}, {-1, 3}, {-2, 2}, {-3, 1}, {-3, 0}, {-3, -1}, {-2, -2}, {-1, -3}}};
// clang-format on

// The segment test on the 16-pixel circle of radius 3 around (x, y): a corner when nine or more
// circle pixels in a row are all brighter than the centre by more than `threshold`, or all
// darker. The score is the sum over the circle of max(|difference| - threshold, 0). None when
// (x, y) is no corner or the circle leaves the frame.
std::optional<int> fastScore(const GrayFrame& frame, int x, int y, int threshold);

// Finds corners on a grid of `detectionStride` inside a margin that keeps every descriptor
// sample in the frame, keeps the `featuresPerCell` strongest of each cell (ties in scan order)
// so that features spread over the frame, then, above `maximumFeatures`, the strongest overall.
// Keeps its buffers between frames.
class CornerDetector {
public:
    void detect(const GrayFrame& frame, const ScrollingMotionEstimatorConfig& config,
                std::vector<Corner>& corners);

private:
    struct Ranked {
        Corner corner;
        int order; // position in scan order, or in the per-cell result: breaks score ties
    };
    std::vector<Ranked> found_;    // in scan order
    std::vector<int> cellOfFound_; // cell of each found corner
    std::vector<int> cellStarts_;  // counting sort of the found corners by cell
    std::vector<Ranked> byCell_;
};

} // namespace lumadex::motionEstimation
