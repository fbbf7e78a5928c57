#pragma once

#include <cstdint>

namespace lumadex {

// How much of a blurred shape covers each device pixel, row by row: what a drop shadow needs
// without ever holding a full-size mask.
class ShadowCoverage {
public:
    virtual ~ShadowCoverage() = default;
    // The coverage (0 to 1) at the centres of the device pixels [left, left + width) of row y.
    virtual void row(int y, int left, int width, float* out) const = 0;
    // Marks (1) the pixels [left, left + width) of row y that the shape itself paints opaque
    // over its shadow, so the shadow there is never seen; 0 elsewhere.
    virtual void hidden(int y, int left, int width, std::uint8_t* out) const = 0;
};

} // namespace lumadex
