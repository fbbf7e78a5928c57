#pragma once

#include "model/CodableColor.h"

#include <QImage>
#include <vector>

namespace lumadex {

// Derives backdrop colours from a screenshot: its most frequent colours, found in a small,
// coarsely quantised sample, and a muted form of a colour that suits a background. Holds no
// state; every result depends on the image alone.
class AutoColorMatchService {
public:
    // One quantised colour of the sample: the first pixel sampled into it and how many fell in.
    struct ColorBucket {
        CodableColor color;
        int count = 0;
    };

    // The grey used when an image gives no colour.
    static constexpr CodableColor systemGray{0.5, 0.5, 0.5, 1};

    // The image squashed to a side x side square (side = min(shorter side, 100)), sampled every
    // side / 20 pixels (1 below 20) in both directions, each channel quantised to eighths. Most
    // frequent first; equal counts keep the order in which they were first sampled. Empty for an
    // image without pixels.
    static std::vector<ColorBucket> colorBuckets(const QImage& image);

    // The colours of the first `count` buckets; [systemGray] for an image without pixels.
    std::vector<CodableColor> extractDominantColors(const QImage& image, int count) const;

    // Each channel c becomes 0.15 + 0.7 c, opaque: a muted colour for a background.
    static CodableColor softenColor(const CodableColor& color);
};

} // namespace lumadex
