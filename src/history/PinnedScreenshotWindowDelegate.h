#pragma once

#include "history/PinnedWindowDelegate.h"

#include <QSizeF>
#include <functional>

namespace lumadex {

// Keeps a pinned window at its image's aspect ratio while the user resizes it, within 100 to
// 1200 points a side, and reports the window's close once.
class PinnedScreenshotWindowDelegate : public PinnedWindowDelegate {
public:
    static constexpr double minimumSide = 100;
    static constexpr double maximumSide = 1200;

    // A ratio that is not positive becomes 1.0.
    explicit PinnedScreenshotWindowDelegate(double aspectRatio)
        : PinnedWindowDelegate(nullptr), aspectRatio(aspectRatio > 0 ? aspectRatio : 1.0) {}

    // The size the window takes for a proposed size during a live resize. The side that changed
    // more drives (the width on a tie); the result keeps the ratio and the 100...1200 bounds,
    // except that for ratios beyond 12 : 1 the 1200 bound wins over the 100 one.
    QSizeF windowWillResize(QSizeF currentSize, QSizeF proposedSize) const;

    double aspectRatio;
};

} // namespace lumadex
