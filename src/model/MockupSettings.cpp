#include "model/MockupSettings.h"

#include "model/EnumTable.h"

namespace lumadex {

namespace {

using detail::EnumCase;

constexpr EnumCase<FrameStyle> frameStyleTable[] = {
    {FrameStyle::none, "none", "None"},          {FrameStyle::macOS, "macOS", "macOS"},
    {FrameStyle::safari, "safari", "Safari"},    {FrameStyle::arc, "arc", "Arc"},
    {FrameStyle::windows, "windows", "Windows"}, {FrameStyle::stack, "stack", "Stack"},
    {FrameStyle::stack2, "stack2", "Stack 2"},
};

constexpr EnumCase<ShadowIntensity> shadowIntensityTable[] = {
    {ShadowIntensity::low, "low", "Low"},
    {ShadowIntensity::medium, "medium", "Medium"},
    {ShadowIntensity::high, "high", "High"},
};

constexpr const char* lightSourceLabels[] = {"Top Left",    "Top",    "Top Right",
                                             "Left",        "Center", "Right",
                                             "Bottom Left", "Bottom", "Bottom Right"};

} // namespace

std::string_view rawValue(FrameStyle style) {
    return detail::rawValueIn<FrameStyle>(frameStyleTable, style);
}

std::optional<FrameStyle> frameStyleFromRawValue(std::string_view raw) {
    return detail::parseRawValueIn<FrameStyle>(frameStyleTable, raw);
}

QString displayName(FrameStyle style) {
    return detail::labelIn<FrameStyle>(frameStyleTable, style, "FrameStyle");
}

double titleBarHeight(FrameStyle style) {
    switch (style) {
    case FrameStyle::none:
        return 0;
    case FrameStyle::safari:
        return 44;
    case FrameStyle::arc:
        return 40;
    case FrameStyle::windows:
        return 32;
    case FrameStyle::macOS:
    case FrameStyle::stack:
    case FrameStyle::stack2:
        break;
    }
    return 28;
}

Decoded<FrameStyle> decodeFrameStyle(const Json& value) {
    return json::decodeEnum<FrameStyle>(value, frameStyleFromRawValue, "FrameStyle");
}

std::string_view rawValue(ShadowIntensity intensity) {
    return detail::rawValueIn<ShadowIntensity>(shadowIntensityTable, intensity);
}

std::optional<ShadowIntensity> shadowIntensityFromRawValue(std::string_view raw) {
    return detail::parseRawValueIn<ShadowIntensity>(shadowIntensityTable, raw);
}

QString displayName(ShadowIntensity intensity) {
    return detail::labelIn<ShadowIntensity>(shadowIntensityTable, intensity, "ShadowIntensity");
}

double shadowRadius(ShadowIntensity intensity) {
    switch (intensity) {
    case ShadowIntensity::low:
        return 10;
    case ShadowIntensity::medium:
        return 20;
    case ShadowIntensity::high:
        break;
    }
    return 30;
}

double shadowOpacity(ShadowIntensity intensity) {
    switch (intensity) {
    case ShadowIntensity::low:
        return static_cast<double>(0.15f);
    case ShadowIntensity::medium:
        return static_cast<double>(0.25f);
    case ShadowIntensity::high:
        break;
    }
    return static_cast<double>(0.35f);
}

Decoded<ShadowIntensity> decodeShadowIntensity(const Json& value) {
    return json::decodeEnum<ShadowIntensity>(value, shadowIntensityFromRawValue, "ShadowIntensity");
}

std::optional<LightSource> lightSourceFromRawValue(std::int64_t raw) {
    if (raw < 0 || raw > 8) {
        return std::nullopt;
    }
    return static_cast<LightSource>(raw);
}

QString displayName(LightSource source) {
    return QCoreApplication::translate("LightSource", lightSourceLabels[rawValue(source)]);
}

QPointF shadowOffset(LightSource source) {
    const std::int64_t raw = rawValue(source);
    const double steps[] = {8, 0, -8};
    return QPointF(steps[raw % 3], steps[raw / 3]);
}

Decoded<LightSource> decodeLightSource(const Json& value) {
    auto raw = json::decodeInt64(value);
    if (!raw) {
        return std::unexpected(std::move(raw.error()));
    }
    if (const auto source = lightSourceFromRawValue(*raw)) {
        return *source;
    }
    return std::unexpected(DecodeError::dataCorrupted(
        "Cannot initialize LightSource from invalid Int value " + std::to_string(*raw)));
}

Json MockupSettings::toJson() const {
    return Json{{"cornerRadius", cornerRadius},
                {"shadowEnabled", shadowEnabled},
                {"shadowIntensity", rawValue(shadowIntensity)},
                {"lightSource", rawValue(lightSource)}};
}

Decoded<MockupSettings> MockupSettings::fromJson(const Json& json) {
    json::KeyedReader reader(json);
    MockupSettings mockup{reader.required("cornerRadius", json::decodeDouble),
                          reader.required("shadowEnabled", json::decodeBool),
                          reader.required("shadowIntensity", decodeShadowIntensity),
                          reader.required("lightSource", decodeLightSource)};
    return reader.finish(mockup);
}

} // namespace lumadex
