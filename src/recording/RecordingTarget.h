#pragma once

#include "capture/CaptureError.h"
#include "model/RecordingConfiguration.h"
#include "platform/ScreenDisplay.h"

#include <QRect>
#include <QRectF>
#include <QSize>
#include <cstdint>
#include <expected>
#include <vector>

namespace lumadex {

// What a recording records: one display and a rectangle of it.
struct CaptureTarget {
    ScreenDisplay display;
    // In points, relative to the display's top-left corner (y downward).
    QRectF sourceRect;
    // The same rectangle on the root window, in pixels.
    QRect pixelRect;
};

// Picks the display and the rectangle to record. A requested rectangle (bottom-left global
// points) is recorded from the display that holds most of it, and must lie more than 99.9 % on
// it; without one the main display (the primary, else the first) is recorded whole. Fails with
// the wrapped recording errors -8, -9 and -10, or windowNotFound when there is no display.
std::expected<CaptureTarget, CaptureError>
resolveCaptureTarget(const std::vector<ScreenDisplay>& displays,
                     const RecordingConfiguration& configuration);

// The video's pixel size for a rectangle of width × height points at the display's scale: the
// native size, shrunk to fit 1280 × 720 (low) or 1920 × 1080 (medium), never enlarged; both
// sides even and at least 2. A scale below 1 (or not finite) is ignored.
QSize outputDimensions(double width, double height, double scale, RecordingQuality quality);

// Floor, at least 2, odd values down by one.
double evenPixelCount(double value);

// The video's average bit rate: 5 bits per pixel per second, within 2.5 and 20 Mbit/s.
int64_t averageVideoBitRate(QSize outputSize);

} // namespace lumadex
