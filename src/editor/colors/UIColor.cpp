#include "editor/colors/UIColor.h"

#include <array>
#include <cmath>

namespace lumadex {

namespace {

struct NamedComponents {
    CodableColor light;
    CodableColor dark;
};

// The system colours in each look, in the order of UIColor::Name. The light reds to greys are
// the annotation palette's standard colours.
constexpr std::array<NamedComponents, 13> namedTable{{
    {{1, 0.23, 0.19, 1}, {1, 0.27, 0.23, 1}},       // red
    {{1, 0.58, 0, 1}, {1, 0.62, 0.04, 1}},          // orange
    {{1, 0.8, 0, 1}, {1, 0.84, 0.04, 1}},           // yellow
    {{0.2, 0.78, 0.35, 1}, {0.19, 0.82, 0.35, 1}},  // green
    {{0, 0.48, 1, 1}, {0.04, 0.52, 1, 1}},          // blue
    {{0.69, 0.32, 0.87, 1}, {0.75, 0.35, 0.95, 1}}, // purple
    {{1, 0.18, 0.33, 1}, {1, 0.22, 0.37, 1}},       // pink
    {{1, 1, 1, 1}, {1, 1, 1, 1}},                   // white
    {{0.56, 0.56, 0.58, 1}, {0.56, 0.56, 0.58, 1}}, // gray
    {{0, 0, 0, 1}, {0, 0, 0, 1}},                   // black
    {{0, 0, 0, 0.85}, {1, 1, 1, 0.85}},             // primary
    {{0, 0, 0, 0.5}, {1, 1, 1, 0.55}},              // secondary
    {{0, 0.48, 1, 1}, {0.04, 0.52, 1, 1}},          // accent
}};

bool isReadable(const CodableColor& c) {
    return std::isfinite(c.red) && std::isfinite(c.green) && std::isfinite(c.blue) &&
           std::isfinite(c.alpha);
}

} // namespace

std::optional<CodableColor> UIColor::deviceRGB(ColorScheme scheme) const {
    if (name_) {
        const NamedComponents& entry = namedTable[static_cast<std::size_t>(*name_)];
        return scheme == ColorScheme::dark ? entry.dark : entry.light;
    }
    if (!isReadable(components_)) {
        return std::nullopt;
    }
    return components_;
}

CodableColor UIColor::codable(ColorScheme scheme) const {
    return deviceRGB(scheme).value_or(CodableColor{0, 0, 0, 1});
}

QColor UIColor::drawn(double opacity, ColorScheme scheme) const {
    QColor colour = codable(scheme).color();
    colour.setAlphaF(static_cast<float>(colour.alphaF() * opacity));
    return colour;
}

bool UIColor::operator==(const UIColor& other) const {
    if (name_ || other.name_) {
        return name_ == other.name_;
    }
    return components_ == other.components_;
}

} // namespace lumadex
