#pragma once

#include "model/CodableColor.h"
#include "model/JsonCoding.h"

#include <QByteArray>
#include <QString>
#include <array>
#include <optional>
#include <string_view>

namespace lumadex {

// The parts a backdrop holds. None of them limits its numbers: the backdrop's `clamped` and the
// panels that edit them do.

enum class ImageScaleFit { fill, fit, stretch };
inline constexpr std::array<ImageScaleFit, 3> allImageScaleFits{
    ImageScaleFit::fill, ImageScaleFit::fit, ImageScaleFit::stretch};
std::string_view rawValue(ImageScaleFit fit);
std::optional<ImageScaleFit> imageScaleFitFromRawValue(std::string_view raw);
QString displayName(ImageScaleFit fit);

enum class PatternType { none, circles, waves, dots, rays, grid, stripes, noise };
inline constexpr std::array<PatternType, 8> allPatternTypes{
    PatternType::none, PatternType::circles, PatternType::waves,   PatternType::dots,
    PatternType::rays, PatternType::grid,    PatternType::stripes, PatternType::noise};
std::string_view rawValue(PatternType type);
std::optional<PatternType> patternTypeFromRawValue(std::string_view raw);

enum class OverlayType { none, diagonalShadow, naturalShadow, softGlow, vignette };
inline constexpr std::array<OverlayType, 5> allOverlayTypes{
    OverlayType::none, OverlayType::diagonalShadow, OverlayType::naturalShadow,
    OverlayType::softGlow, OverlayType::vignette};
std::string_view rawValue(OverlayType type);
std::optional<OverlayType> overlayTypeFromRawValue(std::string_view raw);
QString displayName(OverlayType type);

// Whether an overlay is drawn above the screenshot or below it, on the backdrop.
enum class OverlayPosition { overlay, underlay };
inline constexpr std::array<OverlayPosition, 2> allOverlayPositions{OverlayPosition::overlay,
                                                                    OverlayPosition::underlay};
std::string_view rawValue(OverlayPosition position);
std::optional<OverlayPosition> overlayPositionFromRawValue(std::string_view raw);
QString displayName(OverlayPosition position);

enum class PortraitEffectType { none, blur, stage };
inline constexpr std::array<PortraitEffectType, 3> allPortraitEffectTypes{
    PortraitEffectType::none, PortraitEffectType::blur, PortraitEffectType::stage};
std::string_view rawValue(PortraitEffectType type);
std::optional<PortraitEffectType> portraitEffectTypeFromRawValue(std::string_view raw);

// The picture of a picture backdrop. Blur 0 to 10, opacity in percent (0 to 100).
struct ImageBackdropSettings {
    std::optional<QByteArray> imageData; // the picture file's bytes
    std::optional<QString> imagePath;
    double blur = 0;
    double opacity = 100;
    ImageScaleFit scaleFit = ImageScaleFit::fill;

    // No data and empty data differ.
    bool operator==(const ImageBackdropSettings&) const = default;

    Json toJson() const;
    static Decoded<ImageBackdropSettings> fromJson(const Json& json);
};

// Applied to the rendered backdrop: blur 0 to 10, noise and saturation in percent (100 keeps
// colours unchanged).
struct BackdropEffects {
    double blur = 0;
    double noise = 0;
    double saturation = 100;

    bool operator==(const BackdropEffects&) const = default;

    Json toJson() const;
    static Decoded<BackdropEffects> fromJson(const Json& json);
};

// A pattern over the backdrop; intensity and thickness are fractions.
struct PatternSettings {
    PatternType type = PatternType::none;
    double intensity = 0.5;
    double thickness = 1.0;
    CodableColor color{0, 0, 0, 0.1};

    bool operator==(const PatternSettings&) const = default;

    Json toJson() const;
    static Decoded<PatternSettings> fromJson(const Json& json);
};

// A light overlay; opacity in percent.
struct OverlaySettings {
    OverlayType type = OverlayType::none;
    double opacity = 10;
    OverlayPosition position = OverlayPosition::overlay;

    bool operator==(const OverlaySettings&) const = default;

    Json toJson() const;
    static Decoded<OverlaySettings> fromJson(const Json& json);
};

// Stored, copied and compared only; nothing paints it and nothing limits its numbers.
struct PortraitSettings {
    PortraitEffectType effectType = PortraitEffectType::none;
    double position = 0;
    double distance = 0;

    bool operator==(const PortraitSettings&) const = default;

    Json toJson() const;
    static Decoded<PortraitSettings> fromJson(const Json& json);
};

// A named set of effect values offered by the effects panel.
struct EffectPreset {
    QString id;
    QString name;
    double blur = 0;
    double noise = 0;
    double saturation = 100;

    bool operator==(const EffectPreset&) const = default;

    Json toJson() const;
    static Decoded<EffectPreset> fromJson(const Json& json);
};

} // namespace lumadex
