#include "editor/annotation-toolbar/CustomColorMath.h"

#include "editor/colors/ColorText.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

namespace lumadex {

namespace {

// Upper bound first, then lower, so that a NaN ends as 0.
double unit(double value) {
    return std::max(std::min(value, 1.0), 0.0);
}

bool finite(const CodableColor& color) {
    return std::isfinite(color.red) && std::isfinite(color.green) && std::isfinite(color.blue);
}

bool alphanumeric(QChar c) {
    return c.isLetterOrNumber() || c.isMark();
}

} // namespace

CodableColor colorFromHsb(const HsbColor& hsb) {
    const double s = unit(hsb.saturation);
    const double v = unit(hsb.brightness);
    const double h = unit(hsb.hue) * 6;
    const double sector = std::floor(h);
    const double f = h - sector;
    const double p = v * (1 - s);
    const double q = v * (1 - s * f);
    const double t = v * (1 - s * (1 - f));
    switch (static_cast<int>(sector) % 6) {
    case 0:
        return {v, t, p, 1};
    case 1:
        return {q, v, p, 1};
    case 2:
        return {p, v, t, 1};
    case 3:
        return {p, q, v, 1};
    case 4:
        return {t, p, v, 1};
    default:
        return {v, p, q, 1};
    }
}

std::optional<HsbColor> hsbFromColor(const CodableColor& color) {
    if (!finite(color)) {
        return std::nullopt;
    }
    const double r = unit(color.red);
    const double g = unit(color.green);
    const double b = unit(color.blue);
    const double max = std::max({r, g, b});
    const double min = std::min({r, g, b});
    const double delta = max - min;
    HsbColor hsb{0, max == 0 ? 0 : delta / max, max};
    if (delta > 0) {
        double hue = 0;
        if (max == r) {
            hue = std::fmod((g - b) / delta, 6.0);
        } else if (max == g) {
            hue = (b - r) / delta + 2;
        } else {
            hue = (r - g) / delta + 4;
        }
        hue /= 6;
        hsb.hue = hue < 0 ? hue + 1 : hue;
    }
    return hsb;
}

std::optional<QString> hexText(const CodableColor& color) {
    if (!finite(color)) {
        return std::nullopt;
    }
    const auto byte = [](double channel) {
        return static_cast<int>(std::trunc(unit(channel) * 255));
    };
    char text[8];
    std::snprintf(text, sizeof text, "%02X%02X%02X", byte(color.red), byte(color.green),
                  byte(color.blue));
    return QString::fromLatin1(text);
}

std::optional<CodableColor> parseHexText(const QString& text) {
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && !alphanumeric(text[first])) {
        ++first;
    }
    while (last > first && !alphanumeric(text[last - 1])) {
        --last;
    }
    if (last - first != 6) {
        return std::nullopt;
    }
    unsigned value = 0;
    for (qsizetype i = first; i < last; ++i) {
        const std::optional<int> digit = hexDigitValue(text[i]);
        if (!digit) {
            return std::nullopt;
        }
        value = value * 16 + static_cast<unsigned>(*digit);
    }
    return CodableColor{((value >> 16) & 0xFF) / 255.0, ((value >> 8) & 0xFF) / 255.0,
                        (value & 0xFF) / 255.0, 1};
}

std::pair<double, double> saturationBrightnessAt(QPointF location, QSizeF size) {
    if (size.width() <= 0 || size.height() <= 0) {
        return {0, 1};
    }
    return {unit(location.x() / size.width()), unit(1 - location.y() / size.height())};
}

double hueAt(double x, double width) {
    return width > 0 ? unit(x / width) : 0;
}

} // namespace lumadex
