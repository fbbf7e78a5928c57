#pragma once

#include "scrolling/estimation/GrayFrame.h"

#include <algorithm>

namespace lumadex::testing {

// A grey frame whose pixel (x, y) is value(x, y), clamped to 0 ... 255.
inline motionEstimation::GrayFrame grayFrame(int width, int height, auto value) {
    motionEstimation::GrayFrame frame;
    frame.width = width;
    frame.height = height;
    frame.pixels.resize(std::size_t(width) * height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            frame.pixels[std::size_t(y) * width + x] =
                std::uint8_t(std::clamp(int(value(x, y)), 0, 255));
        }
    }
    return frame;
}

// A frame of deterministic noise: texture everywhere, unlike at every shift.
inline motionEstimation::GrayFrame noiseFrame(int width, int height, unsigned seed = 7) {
    return grayFrame(width, height, [seed](int x, int y) {
        unsigned h = unsigned(x) * 73856093u ^ unsigned(y) * 19349663u ^ seed * 83492791u;
        h ^= h >> 13;
        h *= 0x5bd1e995u;
        h ^= h >> 15;
        return int(h & 0xff);
    });
}

} // namespace lumadex::testing
