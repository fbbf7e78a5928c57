#pragma once

#include "model/JsonCoding.h"

#include <QPointF>
#include <QString>
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace lumadex {

// The window chrome drawn around the screenshot, in the order the frame panel offers them.
enum class FrameStyle { none, macOS, safari, arc, windows, stack, stack2 };

inline constexpr std::array<FrameStyle, 7> allFrameStyles{
    FrameStyle::none,    FrameStyle::macOS, FrameStyle::safari, FrameStyle::arc,
    FrameStyle::windows, FrameStyle::stack, FrameStyle::stack2};

std::string_view rawValue(FrameStyle style);
std::optional<FrameStyle> frameStyleFromRawValue(std::string_view raw);
QString displayName(FrameStyle style);
// Height of the title bar above the screenshot at frame scale 1, in points (0 for none).
double titleBarHeight(FrameStyle style);
Decoded<FrameStyle> decodeFrameStyle(const Json& value);

enum class ShadowIntensity { low, medium, high };

inline constexpr std::array<ShadowIntensity, 3> allShadowIntensities{
    ShadowIntensity::low, ShadowIntensity::medium, ShadowIntensity::high};

std::string_view rawValue(ShadowIntensity intensity);
std::optional<ShadowIntensity> shadowIntensityFromRawValue(std::string_view raw);
QString displayName(ShadowIntensity intensity);
// Blur radius of the drop shadow at scale 1: 10, 20, 30 points.
double shadowRadius(ShadowIntensity intensity);
// Opacity of the black shadow: the single-precision 0.15, 0.25, 0.35, widened.
double shadowOpacity(ShadowIntensity intensity);
Decoded<ShadowIntensity> decodeShadowIntensity(const Json& value);

// Where the light stands on a 3 × 3 grid, row by row from the top left; stored as 0 to 8.
enum class LightSource : std::int64_t {
    topLeft = 0,
    top = 1,
    topRight = 2,
    left = 3,
    center = 4,
    right = 5,
    bottomLeft = 6,
    bottom = 7,
    bottomRight = 8,
};

inline constexpr std::array<LightSource, 9> allLightSources{
    LightSource::topLeft,    LightSource::top,    LightSource::topRight,
    LightSource::left,       LightSource::center, LightSource::right,
    LightSource::bottomLeft, LightSource::bottom, LightSource::bottomRight};

inline std::int64_t rawValue(LightSource source) {
    return static_cast<std::int64_t>(source);
}
// The case for 0 to 8, nothing for any other number.
std::optional<LightSource> lightSourceFromRawValue(std::int64_t raw);
QString displayName(LightSource source);
// The shadow falls away from the light: x +8, 0, −8 by column, y +8, 0, −8 by row (y down).
QPointF shadowOffset(LightSource source);
Decoded<LightSource> decodeLightSource(const Json& value);

// The screenshot "card": its corner radius and drop shadow. Nothing limits the radius.
struct MockupSettings {
    double cornerRadius = 12;
    bool shadowEnabled = true;
    ShadowIntensity shadowIntensity = ShadowIntensity::medium;
    LightSource lightSource = LightSource::topLeft;

    bool operator==(const MockupSettings&) const = default;

    Json toJson() const;
    static Decoded<MockupSettings> fromJson(const Json& json);
};

} // namespace lumadex
