#include "history/PinnedScreenshotWindowDelegate.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace lumadex {

QSizeF PinnedScreenshotWindowDelegate::windowWillResize(QSizeF currentSize,
                                                        QSizeF proposedSize) const {
    const double r = aspectRatio;
    if (r <= 0) {
        return proposedSize;
    }
    const double dw = std::abs(proposedSize.width() - currentSize.width());
    const double dh = std::abs(proposedSize.height() - currentSize.height());
    double w = 0;
    double h = 0;
    if (dw >= dh) {
        w = std::max(minimumSide, proposedSize.width());
        h = w / r;
    } else {
        h = std::max(minimumSide, proposedSize.height());
        w = h * r;
    }

    // The width bounds first, then the height floor, then the height ceiling.
    bool heightFloor = false;
    if (w < minimumSide) {
        w = minimumSide;
        h = minimumSide / r;
        heightFloor = h < minimumSide;
    } else if (h < minimumSide) {
        heightFloor = true;
    } else if (w > maximumSide) {
        w = maximumSide;
        h = maximumSide / r;
    }
    if (heightFloor) {
        h = minimumSide;
        w = minimumSide * r;
        if (w <= maximumSide) {
            return {w, minimumSide};
        }
        w = maximumSide;
        h = maximumSide / r;
    }
    if (h > maximumSide) {
        h = maximumSide;
        w = maximumSide * r;
    }
    return {w, h};
}

} // namespace lumadex
