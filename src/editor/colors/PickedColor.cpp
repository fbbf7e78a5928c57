#include "editor/colors/PickedColor.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace lumadex {

namespace {

double clamped(double value) {
    return std::clamp(value, 0.0, 1.0);
}

// A channel as a byte: nearest integer, halves away from zero. Values outside 0...1 can only
// come from a hand-edited document and are clamped first.
int byte(double channel) {
    return static_cast<int>(std::round(clamped(channel) * 255.0));
}

bool translucent(double alpha) {
    return alpha < 1.0;
}

QString formatted(const char* format, auto... values) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, format, values...);
    return QString::fromLatin1(buffer);
}

} // namespace

PickedColor::PickedColor(double red, double green, double blue, double alpha)
    : id_(QUuid::createUuid()), red_(clamped(red)), green_(clamped(green)), blue_(clamped(blue)),
      alpha_(clamped(alpha)), timestamp_(QDateTime::currentDateTimeUtc()) {}

PickedColor PickedColor::restored(QUuid id, double red, double green, double blue, double alpha,
                                  QDateTime timestamp) {
    PickedColor color;
    color.id_ = id;
    color.red_ = red;
    color.green_ = green;
    color.blue_ = blue;
    color.alpha_ = alpha;
    color.timestamp_ = std::move(timestamp);
    return color;
}

QString PickedColor::hexString() const {
    if (translucent(alpha_)) {
        return formatted("#%02X%02X%02X%02X", byte(red_), byte(green_), byte(blue_), byte(alpha_));
    }
    return formatted("#%02X%02X%02X", byte(red_), byte(green_), byte(blue_));
}

QString PickedColor::rgbString() const {
    if (translucent(alpha_)) {
        return formatted("rgba(%d, %d, %d, %.2f)", byte(red_), byte(green_), byte(blue_), alpha_);
    }
    return formatted("rgb(%d, %d, %d)", byte(red_), byte(green_), byte(blue_));
}

QString PickedColor::hslString() const {
    const HSL hsl = hslComponents(clamped(red_), clamped(green_), clamped(blue_));
    if (translucent(alpha_)) {
        return formatted("hsla(%d, %d%%, %d%%, %.2f)", hsl.hue, hsl.saturation, hsl.lightness,
                         alpha_);
    }
    return formatted("hsl(%d, %d%%, %d%%)", hsl.hue, hsl.saturation, hsl.lightness);
}

QString PickedColor::formattedString(ColorFormat format) const {
    switch (format) {
    case ColorFormat::hex:
        return hexString();
    case ColorFormat::rgb:
        return rgbString();
    case ColorFormat::hsl:
        return hslString();
    }
    return hexString();
}

PickedColor::HSL PickedColor::hslComponents(double red, double green, double blue) {
    const double max = std::max({red, green, blue});
    const double min = std::min({red, green, blue});
    const double delta = max - min;
    const double l = (max + min) * 0.5;
    double h = 0;
    double s = 0;
    if (delta != 0) {
        double sector;
        if (max == red) {
            sector = std::fmod((green - blue) / delta, 6.0);
        } else if (max == green) {
            sector = (blue - red) / delta + 2;
        } else {
            sector = (red - green) / delta + 4;
        }
        h = sector * 60;
        if (h < 0) {
            h += 360;
        }
        s = delta / (1 - std::fabs(2 * l - 1));
    }
    return {static_cast<int>(std::round(h)), static_cast<int>(std::round(s * 100)),
            static_cast<int>(std::round(l * 100))};
}

bool operator==(const PickedColor& a, const PickedColor& b) {
    const auto near = [](double x, double y) { return std::fabs(x - y) < 0.001; };
    return a.id_ == b.id_ && near(a.red_, b.red_) && near(a.green_, b.green_) &&
           near(a.blue_, b.blue_) && near(a.alpha_, b.alpha_);
}

} // namespace lumadex
