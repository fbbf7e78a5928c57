#pragma once

#include "model/CodableColor.h"

#include <QPointF>
#include <QSizeF>
#include <QString>
#include <optional>

namespace lumadex {

// Hue, saturation and brightness, each 0 to 1.
struct HsbColor {
    double hue = 0;
    double saturation = 1;
    double brightness = 1;

    bool operator==(const HsbColor&) const = default;
};

// The opaque colour of hue, saturation and brightness, computed in doubles.
CodableColor colorFromHsb(const HsbColor& hsb);
// The colour read back as hue, saturation and brightness, its channels clamped to 0...1; a
// grey, white or black has no hue and reads as hue 0. Nothing when a channel is not a number.
std::optional<HsbColor> hsbFromColor(const CodableColor& color);

// Six upper-case digits, each channel times 255 truncated toward zero (0.5 is "7F", 0.999
// "FE"); nothing when a channel is not a number.
std::optional<QString> hexText(const CodableColor& color);
// Exactly six hexadecimal digits once every non-alphanumeric character is trimmed from both
// ends ("#ff8800", " FF8800 "); an opaque colour. Anything else (three or seven digits, a space
// inside, "0x", a sign, a letter beyond F) gives nothing.
std::optional<CodableColor> parseHexText(const QString& text);

// The square maps x across its width to saturation and y down its height to 1 − brightness,
// both clamped to 0...1; the hue bar maps x across its width to hue.
std::pair<double, double> saturationBrightnessAt(QPointF location, QSizeF size);
double hueAt(double x, double width);

} // namespace lumadex
