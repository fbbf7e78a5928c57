#include "platform/SyntheticScrollService.h"

#include <algorithm>
#include <cmath>

namespace lumadex {

int WheelClickEstimator::clicksFor(int pixels) {
    const double wanted = remainder_ + std::max(pixels, 0);
    const int clicks = static_cast<int>(std::floor(wanted / pixelsPerClick_));
    remainder_ = wanted - clicks * pixelsPerClick_;
    stepClicks_ += clicks;
    return clicks;
}

void WheelClickEstimator::calibrate(double measuredPixels) {
    if (stepClicks_ <= 0 || !(measuredPixels > 0)) {
        return;
    }
    pixelsPerClick_ =
        std::clamp(measuredPixels / stepClicks_, minimumPixelsPerClick, maximumPixelsPerClick);
    stepClicks_ = 0;
}

} // namespace lumadex
