#include "scrolling/ScrollStep.h"

#include <algorithm>
#include <cmath>

namespace lumadex {

int ScrollStep::first(double regionHeight, double scrollStepRatio) {
    return std::max(1, static_cast<int>(std::floor(regionHeight * scrollStepRatio)));
}

int ScrollStep::next(int step, double regionHeight, double moved) {
    if (!(moved > 1)) {
        return step;
    }
    const double factor =
        std::clamp(regionHeight * targetRatio / moved, minimumFactor, maximumFactor);
    const int candidate = static_cast<int>(std::floor(step * factor));
    const int lowest = static_cast<int>(std::floor(regionHeight * minimumRatio));
    const int highest = static_cast<int>(std::floor(regionHeight * maximumRatio));
    return std::min(std::max(candidate, lowest), highest);
}

double ScrollStep::movedPoints(long long addedHeightPixels, double displayScale) {
    return displayScale > 1 ? addedHeightPixels / displayScale
                            : static_cast<double>(addedHeightPixels);
}

} // namespace lumadex
