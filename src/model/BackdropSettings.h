#pragma once

#include "model/BackdropSubSettings.h"
#include "model/CodableColor.h"
#include "model/JsonCoding.h"

#include <QString>
#include <array>
#include <optional>
#include <string_view>
#include <vector>

namespace lumadex {

enum class BackdropType { none, solid, gradient, image };
inline constexpr std::array<BackdropType, 4> allBackdropTypes{
    BackdropType::none, BackdropType::solid, BackdropType::gradient, BackdropType::image};
std::string_view rawValue(BackdropType type);
std::optional<BackdropType> backdropTypeFromRawValue(std::string_view raw);

// The whole backdrop behind a beautified screenshot. A default-made value is the default
// backdrop. Decoding is strict and keeps numbers as stored; `clamped` brings them into range.
struct BackdropSettings {
    BackdropType type = BackdropType::solid;
    std::optional<CodableColor> solidColor = CodableColor{0.2, 0.2, 0.3, 1.0};
    std::optional<QString> gradientPreset; // a built-in gradient preset id
    std::optional<std::vector<CodableColor>> customGradientColors;
    double opacity = 1.0; // fraction 0 to 1
    double padding = 32;  // canvas points, 0 to 100
    BackdropEffects effects;
    std::optional<PatternSettings> pattern;
    std::optional<OverlaySettings> overlay;
    std::optional<ImageBackdropSettings> imageSettings;
    std::optional<PortraitSettings> portrait;

    bool operator==(const BackdropSettings&) const = default;

    // A copy with every limited number brought into its range: each value v with upper bound u
    // becomes min(v, u), then 0 if below 0, so a NaN becomes u. Colours, the preset id, the
    // custom colours and the portrait settings are copied unchanged.
    BackdropSettings clamped() const;

    Json toJson() const;
    static Decoded<BackdropSettings> fromJson(const Json& json);
};

} // namespace lumadex
