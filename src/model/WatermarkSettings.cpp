#include "model/WatermarkSettings.h"

#include "model/EnumTable.h"

#include <cmath>

namespace lumadex {

namespace {

using detail::EnumCase;

constexpr EnumCase<WatermarkType> typeTable[] = {
    {WatermarkType::text, "text", "Text"},
    {WatermarkType::image, "image", "Image"},
};

constexpr EnumCase<WatermarkPosition> positionTable[] = {
    {WatermarkPosition::topLeft, "topLeft", "Top Left"},
    {WatermarkPosition::topCenter, "topCenter", "Top Center"},
    {WatermarkPosition::topRight, "topRight", "Top Right"},
    {WatermarkPosition::middleLeft, "middleLeft", "Middle Left"},
    {WatermarkPosition::center, "center", "Center"},
    {WatermarkPosition::middleRight, "middleRight", "Middle Right"},
    {WatermarkPosition::bottomLeft, "bottomLeft", "Bottom Left"},
    {WatermarkPosition::bottomCenter, "bottomCenter", "Bottom Center"},
    {WatermarkPosition::bottomRight, "bottomRight", "Bottom Right"},
};

Decoded<WatermarkType> decodeType(const Json& value) {
    return json::decodeEnum<WatermarkType>(value, watermarkTypeFromRawValue, "WatermarkType");
}

Decoded<WatermarkPosition> decodePosition(const Json& value) {
    return json::decodeEnum<WatermarkPosition>(value, watermarkPositionFromRawValue,
                                               "WatermarkPosition");
}

} // namespace

std::string_view rawValue(WatermarkType type) {
    return detail::rawValueIn<WatermarkType>(typeTable, type);
}
std::optional<WatermarkType> watermarkTypeFromRawValue(std::string_view raw) {
    return detail::parseRawValueIn<WatermarkType>(typeTable, raw);
}
QString displayName(WatermarkType type) {
    return detail::labelIn<WatermarkType>(typeTable, type, "WatermarkType");
}

std::string_view rawValue(WatermarkPosition position) {
    return detail::rawValueIn<WatermarkPosition>(positionTable, position);
}
std::optional<WatermarkPosition> watermarkPositionFromRawValue(std::string_view raw) {
    return detail::parseRawValueIn<WatermarkPosition>(positionTable, raw);
}
QString displayName(WatermarkPosition position) {
    return detail::labelIn<WatermarkPosition>(positionTable, position, "WatermarkPosition");
}

QPointF watermarkOrigin(WatermarkPosition position, QSizeF size, QSizeF imageSize, double marginX,
                        double marginY) {
    const int index = static_cast<int>(position);
    const int column = index % 3;
    const int row = index / 3;
    const double w = size.width();
    const double h = size.height();
    const double x = column == 0   ? marginX
                     : column == 1 ? (imageSize.width() - w) * 0.5
                                   : imageSize.width() - w - marginX;
    const double y = row == 0   ? marginY
                     : row == 1 ? (imageSize.height() - h) * 0.5
                                : imageSize.height() - h - marginY;
    return QPointF(x, y);
}

Json WatermarkSettings::toJson() const {
    Json object{{"type", rawValue(type)}, {"textContent", json::encodeString(textContent)}};
    if (imageData) {
        object["imageData"] = json::encodeData(*imageData);
    }
    object["position"] = rawValue(position);
    object["opacity"] = opacity;
    object["scale"] = scale;
    object["offsetX"] = offsetX;
    object["offsetY"] = offsetY;
    object["fontName"] = json::encodeString(fontName);
    object["textColor"] = textColor.toJson();
    return object;
}

Decoded<WatermarkSettings> WatermarkSettings::fromJson(const Json& json) {
    json::KeyedReader reader(json);
    WatermarkSettings settings{reader.required("type", decodeType),
                               reader.required("textContent", json::decodeString),
                               reader.optional("imageData", json::decodeData),
                               reader.required("position", decodePosition),
                               reader.required("opacity", json::decodeDouble),
                               reader.required("scale", json::decodeDouble),
                               reader.required("offsetX", json::decodeDouble),
                               reader.required("offsetY", json::decodeDouble),
                               reader.required("fontName", json::decodeString),
                               reader.required("textColor", CodableColor::fromJson)};
    return reader.finish(std::move(settings));
}

namespace {

// A creation date the writer can store again: a NaN or infinite one would make the whole list
// unwritable ("nonFiniteNumber"), so it fails this preset as corrupted data instead.
Decoded<Date> finiteCreationDate(Date date) {
    if (!std::isfinite(date.secondsSince1970())) {
        return std::unexpected(
            DecodeError::dataCorrupted("The creation date is not a finite number"));
    }
    return date;
}

Decoded<Date> decodeCreationBitPattern(const Json& value) {
    const auto bits = json::decodeUInt64(value);
    if (!bits) {
        return std::unexpected(bits.error());
    }
    return finiteCreationDate(Date::fromBitPattern(*bits));
}

Decoded<Date> decodeCreationSeconds(const Json& value) {
    const auto seconds = json::decodeDouble(value);
    if (!seconds) {
        return std::unexpected(seconds.error());
    }
    return finiteCreationDate(Date::fromSecondsSince1970(*seconds));
}

} // namespace

Json WatermarkPreset::toJson() const {
    return Json{{"id", json::encodeUuid(id)},
                {"name", json::encodeString(name)},
                {"settings", settings.toJson()},
                {"createdAt", createdAt.secondsSince1970()},
                {"createdAtBitPattern", createdAt.bitPattern()}};
}

Decoded<WatermarkPreset> WatermarkPreset::fromJson(const Json& json) {
    json::KeyedReader reader(json);
    WatermarkPreset preset;
    preset.id = reader.required("id", json::decodeUuid);
    preset.name = reader.required("name", json::decodeString);
    preset.settings = reader.required("settings", WatermarkSettings::fromJson);
    // The bit pattern is exact; "createdAt" (a double of seconds since 1970) is only the
    // fallback for documents without it, and is not looked at otherwise.
    if (reader.has("createdAtBitPattern")) {
        preset.createdAt = reader.required("createdAtBitPattern", decodeCreationBitPattern);
    } else {
        preset.createdAt = reader.required("createdAt", decodeCreationSeconds);
    }
    return reader.finish(std::move(preset));
}

QString WatermarkError::message() const {
    switch (kind) {
    case Kind::saveFailed:
        return QCoreApplication::translate("WatermarkError", "Failed to save preset: ") + detail;
    case Kind::duplicateName:
        return QCoreApplication::translate("WatermarkError", "Preset name already exists: ") +
               detail;
    case Kind::invalidImageData:
        return QCoreApplication::translate("WatermarkError", "Invalid watermark image data");
    case Kind::presetNotFound:
        return QCoreApplication::translate("WatermarkError", "Watermark preset not found");
    case Kind::encodingFailed:
        break;
    }
    return QCoreApplication::translate("WatermarkError", "Failed to encode preset data");
}

} // namespace lumadex
