#include "model/BackdropSettings.h"

#include "model/EnumTable.h"

namespace lumadex {

namespace {

constexpr detail::EnumCase<BackdropType> backdropTypeTable[] = {
    {BackdropType::none, "none", nullptr},
    {BackdropType::solid, "solid", nullptr},
    {BackdropType::gradient, "gradient", nullptr},
    {BackdropType::image, "image", nullptr},
};

// min(v, upper) first, so a NaN (for which every comparison is false) ends at the upper bound.
double limited(double value, double upper) {
    const double capped = value < upper ? value : upper;
    return capped < 0 ? 0 : capped;
}

Decoded<BackdropType> decodeBackdropType(const Json& value) {
    return json::decodeEnum<BackdropType>(value, backdropTypeFromRawValue, "BackdropType");
}

} // namespace

std::string_view rawValue(BackdropType type) {
    return detail::rawValueIn<BackdropType>(backdropTypeTable, type);
}

std::optional<BackdropType> backdropTypeFromRawValue(std::string_view raw) {
    return detail::parseRawValueIn<BackdropType>(backdropTypeTable, raw);
}

BackdropSettings BackdropSettings::clamped() const {
    BackdropSettings result = *this;
    result.opacity = limited(opacity, 1);
    result.padding = limited(padding, 100);
    result.effects.blur = limited(effects.blur, 10);
    result.effects.noise = limited(effects.noise, 100);
    result.effects.saturation = limited(effects.saturation, 200);
    if (result.pattern) {
        result.pattern->intensity = limited(pattern->intensity, 1);
        result.pattern->thickness = limited(pattern->thickness, 1);
    }
    if (result.overlay) {
        result.overlay->opacity = limited(overlay->opacity, 100);
    }
    if (result.imageSettings) {
        result.imageSettings->blur = limited(imageSettings->blur, 10);
        result.imageSettings->opacity = limited(imageSettings->opacity, 100);
    }
    return result;
}

Json BackdropSettings::toJson() const {
    Json object{{"type", rawValue(type)}};
    if (solidColor) {
        object["solidColor"] = solidColor->toJson();
    }
    if (gradientPreset) {
        object["gradientPreset"] = json::encodeString(*gradientPreset);
    }
    if (customGradientColors) {
        object["customGradientColors"] = json::encodeArray(
            *customGradientColors, [](const CodableColor& c) { return c.toJson(); });
    }
    object["opacity"] = opacity;
    object["padding"] = padding;
    object["effects"] = effects.toJson();
    if (pattern) {
        object["pattern"] = pattern->toJson();
    }
    if (overlay) {
        object["overlay"] = overlay->toJson();
    }
    if (imageSettings) {
        object["imageSettings"] = imageSettings->toJson();
    }
    if (portrait) {
        object["portrait"] = portrait->toJson();
    }
    return object;
}

Decoded<BackdropSettings> BackdropSettings::fromJson(const Json& json) {
    json::KeyedReader reader(json);
    BackdropSettings backdrop{
        reader.required("type", decodeBackdropType),
        reader.optional("solidColor", CodableColor::fromJson),
        reader.optional("gradientPreset", json::decodeString),
        reader.optional(
            "customGradientColors",
            [](const Json& value) { return json::decodeArray(value, CodableColor::fromJson); }),
        reader.required("opacity", json::decodeDouble),
        reader.required("padding", json::decodeDouble),
        reader.required("effects", BackdropEffects::fromJson),
        reader.optional("pattern", PatternSettings::fromJson),
        reader.optional("overlay", OverlaySettings::fromJson),
        reader.optional("imageSettings", ImageBackdropSettings::fromJson),
        reader.optional("portrait", PortraitSettings::fromJson),
    };
    return reader.finish(backdrop);
}

} // namespace lumadex
