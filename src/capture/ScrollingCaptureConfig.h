#pragma once

#include <cstdint>

namespace lumadex {

// The tuning of the automatic scroller and loop. No defaults: the capture coordinator writes
// every value when it creates the service.
struct AutoScrollConfig {
    double scrollStepRatio;            // first step, as a fraction of the region's height
    double stabilizationTimeout;       // seconds of comparing stills after the first one
    double stabilizationCheckInterval; // seconds between two stills
    double identicalFrameThreshold;    // similarity at which two stills count as stable
    std::int64_t maxScrollSteps;
    double interStepDelay; // seconds after each step

    friend bool operator==(const AutoScrollConfig&, const AutoScrollConfig&) = default;
};

// The settings of one scrolling capture.
struct ScrollingCaptureConfig {
    double minOverlapRatio;     // handed to the stitch engine
    std::int64_t maxFrameCount; // the run finishes by itself when the session counts this many
    AutoScrollConfig autoScroll;

    friend bool operator==(const ScrollingCaptureConfig&, const ScrollingCaptureConfig&) = default;
};

} // namespace lumadex
