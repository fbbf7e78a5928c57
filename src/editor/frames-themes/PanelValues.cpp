#include "editor/frames-themes/PanelValues.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace lumadex::frames {

namespace {

// The whole-number text of a value already clamped to a small range.
long long truncated(double value) {
    return static_cast<long long>(std::trunc(value));
}

} // namespace

double clampedTo(double value, double low, double high) {
    if (std::isnan(value)) {
        return low;
    }
    return std::clamp(value, low, high);
}

double clampedFrameScale(double scale) {
    return clampedTo(scale, kMinFrameScale, kMaxFrameScale);
}

double clampedCornerRadius(double radius) {
    return clampedTo(radius, kMinCornerRadius, kMaxCornerRadius);
}

QString percentText(double scale) {
    char text[32];
    // Multiplied in double as the readout is: 0.995 × 100 is 99.49999..., read "99%".
    std::snprintf(text, sizeof text, "%lld%%", truncated(clampedFrameScale(scale) * 100));
    return QString::fromLatin1(text);
}

QString pixelText(double radius) {
    char text[32];
    std::snprintf(text, sizeof text, "%lldpx", truncated(clampedCornerRadius(radius)));
    return QString::fromLatin1(text);
}

bool isCurrentScale(double value, double current) {
    return std::abs(current - value) < 0.01;
}

bool isCurrentRadius(double value, double current) {
    return std::abs(current - value) < 1;
}

LightSource mirrored(LightSource source) {
    return lightSourceFromRawValue(8 - rawValue(source)).value_or(LightSource::center);
}

} // namespace lumadex::frames
