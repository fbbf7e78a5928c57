#pragma once

namespace lumadex {

// The scroll distances of the automatic loop, in points. Each step aims to move the content by
// 52 % of the region's height: the next step is the current one times target / moved, the
// factor kept within 0.7 to 1.35 and the result within 18 % to 72 % of the height.
struct ScrollStep {
    static constexpr double targetRatio = 0.52;
    static constexpr double minimumFactor = 0.7;
    static constexpr double maximumFactor = 1.35;
    static constexpr double minimumRatio = 0.18;
    static constexpr double maximumRatio = 0.72;

    // max(1, floor(height x ratio)).
    static int first(double regionHeight, double scrollStepRatio);
    // The step after one that moved the content by `moved` points; the same step when it moved
    // 1 point or less.
    static int next(int step, double regionHeight, double moved);
    // The content's shift in points: the pixels over the display scale when that is above 1.
    static double movedPoints(long long addedHeightPixels, double displayScale);
};

} // namespace lumadex
