#pragma once

#include "model/MockupSettings.h"

#include <QString>

// The rules of the frame and mockup panels, apart from their widgets: the ranges values are
// clamped to before they are stored or shown, the readouts, and when a quick button is current.
namespace lumadex::frames {

inline constexpr double kMinFrameScale = 0.5;
inline constexpr double kMaxFrameScale = 2.0;
inline constexpr double kMinCornerRadius = 0;
inline constexpr double kMaxCornerRadius = 48;
inline constexpr double kQuickScales[] = {0.75, 1.0, 1.5};
inline constexpr double kQuickRadii[] = {0, 12, 24};

// The value within [low, high]; a value that is not a number counts as `low`.
double clampedTo(double value, double low, double high);
double clampedFrameScale(double scale);
double clampedCornerRadius(double radius);

// "75%": the scale × 100 truncated toward zero.
QString percentText(double scale);
// "47px": the radius truncated toward zero.
QString pixelText(double radius);

// A quick scale button is current within 0.01 of the scale, a quick radius button within 1.
bool isCurrentScale(double value, double current);
bool isCurrentRadius(double value, double current);

// The light source on the opposite side of the grid (raw value 8 − n): the shadow's side.
LightSource mirrored(LightSource source);

} // namespace lumadex::frames
