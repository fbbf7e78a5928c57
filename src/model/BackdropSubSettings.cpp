#include "model/BackdropSubSettings.h"

#include "model/EnumTable.h"

namespace lumadex {

namespace {

using detail::EnumCase;

constexpr EnumCase<ImageScaleFit> scaleFitTable[] = {
    {ImageScaleFit::fill, "fill", "Fill"},
    {ImageScaleFit::fit, "fit", "Fit"},
    {ImageScaleFit::stretch, "stretch", "Stretch"},
};

constexpr EnumCase<PatternType> patternTypeTable[] = {
    {PatternType::none, "none", nullptr},       {PatternType::circles, "circles", nullptr},
    {PatternType::waves, "waves", nullptr},     {PatternType::dots, "dots", nullptr},
    {PatternType::rays, "rays", nullptr},       {PatternType::grid, "grid", nullptr},
    {PatternType::stripes, "stripes", nullptr}, {PatternType::noise, "noise", nullptr},
};

constexpr EnumCase<OverlayType> overlayTypeTable[] = {
    {OverlayType::none, "none", "None"},
    {OverlayType::diagonalShadow, "diagonalShadow", "Diagonal Shadow"},
    {OverlayType::naturalShadow, "naturalShadow", "Natural Shadow"},
    {OverlayType::softGlow, "softGlow", "Soft Glow"},
    {OverlayType::vignette, "vignette", "Vignette"},
};

constexpr EnumCase<OverlayPosition> overlayPositionTable[] = {
    {OverlayPosition::overlay, "overlay", "Overlay"},
    {OverlayPosition::underlay, "underlay", "Underlay"},
};

constexpr EnumCase<PortraitEffectType> portraitEffectTable[] = {
    {PortraitEffectType::none, "none", nullptr},
    {PortraitEffectType::blur, "blur", nullptr},
    {PortraitEffectType::stage, "stage", nullptr},
};

template <typename Enum, std::size_t N>
auto enumDecoder(const EnumCase<Enum> (&table)[N], const char* typeName) {
    return [&table, typeName](const Json& value) {
        return json::decodeEnum<Enum>(
            value,
            [&table](std::string_view raw) { return detail::parseRawValueIn<Enum>(table, raw); },
            typeName);
    };
}

} // namespace

std::string_view rawValue(ImageScaleFit fit) {
    return detail::rawValueIn<ImageScaleFit>(scaleFitTable, fit);
}
std::optional<ImageScaleFit> imageScaleFitFromRawValue(std::string_view raw) {
    return detail::parseRawValueIn<ImageScaleFit>(scaleFitTable, raw);
}
QString displayName(ImageScaleFit fit) {
    return detail::labelIn<ImageScaleFit>(scaleFitTable, fit, "ImageScaleFit");
}

std::string_view rawValue(PatternType type) {
    return detail::rawValueIn<PatternType>(patternTypeTable, type);
}
std::optional<PatternType> patternTypeFromRawValue(std::string_view raw) {
    return detail::parseRawValueIn<PatternType>(patternTypeTable, raw);
}

std::string_view rawValue(OverlayType type) {
    return detail::rawValueIn<OverlayType>(overlayTypeTable, type);
}
std::optional<OverlayType> overlayTypeFromRawValue(std::string_view raw) {
    return detail::parseRawValueIn<OverlayType>(overlayTypeTable, raw);
}
QString displayName(OverlayType type) {
    return detail::labelIn<OverlayType>(overlayTypeTable, type, "OverlayType");
}

std::string_view rawValue(OverlayPosition position) {
    return detail::rawValueIn<OverlayPosition>(overlayPositionTable, position);
}
std::optional<OverlayPosition> overlayPositionFromRawValue(std::string_view raw) {
    return detail::parseRawValueIn<OverlayPosition>(overlayPositionTable, raw);
}
QString displayName(OverlayPosition position) {
    return detail::labelIn<OverlayPosition>(overlayPositionTable, position, "OverlayPosition");
}

std::string_view rawValue(PortraitEffectType type) {
    return detail::rawValueIn<PortraitEffectType>(portraitEffectTable, type);
}
std::optional<PortraitEffectType> portraitEffectTypeFromRawValue(std::string_view raw) {
    return detail::parseRawValueIn<PortraitEffectType>(portraitEffectTable, raw);
}

Json ImageBackdropSettings::toJson() const {
    Json object = Json::object();
    if (imageData) {
        object["imageData"] = json::encodeData(*imageData);
    }
    if (imagePath) {
        object["imagePath"] = json::encodeString(*imagePath);
    }
    object["blur"] = blur;
    object["opacity"] = opacity;
    object["scaleFit"] = rawValue(scaleFit);
    return object;
}

Decoded<ImageBackdropSettings> ImageBackdropSettings::fromJson(const Json& json) {
    json::KeyedReader reader(json);
    ImageBackdropSettings settings{
        reader.optional("imageData", json::decodeData),
        reader.optional("imagePath", json::decodeString),
        reader.required("blur", json::decodeDouble),
        reader.required("opacity", json::decodeDouble),
        reader.required("scaleFit", enumDecoder(scaleFitTable, "ImageScaleFit")),
    };
    return reader.finish(settings);
}

Json BackdropEffects::toJson() const {
    return Json{{"blur", blur}, {"noise", noise}, {"saturation", saturation}};
}

Decoded<BackdropEffects> BackdropEffects::fromJson(const Json& json) {
    json::KeyedReader reader(json);
    BackdropEffects effects{reader.required("blur", json::decodeDouble),
                            reader.required("noise", json::decodeDouble),
                            reader.required("saturation", json::decodeDouble)};
    return reader.finish(effects);
}

Json PatternSettings::toJson() const {
    return Json{{"type", rawValue(type)},
                {"intensity", intensity},
                {"thickness", thickness},
                {"color", color.toJson()}};
}

Decoded<PatternSettings> PatternSettings::fromJson(const Json& json) {
    json::KeyedReader reader(json);
    PatternSettings pattern{reader.required("type", enumDecoder(patternTypeTable, "PatternType")),
                            reader.required("intensity", json::decodeDouble),
                            reader.required("thickness", json::decodeDouble),
                            reader.required("color", CodableColor::fromJson)};
    return reader.finish(pattern);
}

Json OverlaySettings::toJson() const {
    return Json{{"type", rawValue(type)}, {"opacity", opacity}, {"position", rawValue(position)}};
}

Decoded<OverlaySettings> OverlaySettings::fromJson(const Json& json) {
    json::KeyedReader reader(json);
    OverlaySettings overlay{
        reader.required("type", enumDecoder(overlayTypeTable, "OverlayType")),
        reader.required("opacity", json::decodeDouble),
        reader.required("position", enumDecoder(overlayPositionTable, "OverlayPosition"))};
    return reader.finish(overlay);
}

Json PortraitSettings::toJson() const {
    return Json{
        {"effectType", rawValue(effectType)}, {"position", position}, {"distance", distance}};
}

Decoded<PortraitSettings> PortraitSettings::fromJson(const Json& json) {
    json::KeyedReader reader(json);
    PortraitSettings portrait{
        reader.required("effectType", enumDecoder(portraitEffectTable, "PortraitEffectType")),
        reader.required("position", json::decodeDouble),
        reader.required("distance", json::decodeDouble)};
    return reader.finish(portrait);
}

Json EffectPreset::toJson() const {
    return Json{{"id", json::encodeString(id)},
                {"name", json::encodeString(name)},
                {"blur", blur},
                {"noise", noise},
                {"saturation", saturation}};
}

Decoded<EffectPreset> EffectPreset::fromJson(const Json& json) {
    json::KeyedReader reader(json);
    EffectPreset preset{
        reader.required("id", json::decodeString), reader.required("name", json::decodeString),
        reader.required("blur", json::decodeDouble), reader.required("noise", json::decodeDouble),
        reader.required("saturation", json::decodeDouble)};
    return reader.finish(preset);
}

} // namespace lumadex
