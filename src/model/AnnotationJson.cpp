// The stored JSON form of the nine annotation value types. Keys are written in field order;
// the `type` field is never written and is set on reading from the kind of object.

#include "model/Annotations.h"

namespace lumadex {

namespace {

Decoded<std::vector<QPointF>> decodePoints(const Json& value) {
    return json::decodeArray(value, json::decodePoint);
}

Json encodePoints(const std::vector<QPointF>& points) {
    return json::encodeArray(points, json::encodePoint);
}

// "rotation" of rectangles and texts: absent or null reads as 0.
double optionalRotation(json::KeyedReader& reader) {
    return reader.optional("rotation", json::decodeDouble).value_or(0);
}

} // namespace

Json ArrowAnnotation::toJson() const {
    return Json{{"id", json::encodeUuid(id)},
                {"startPoint", json::encodePoint(startPoint)},
                {"endPoint", json::encodePoint(endPoint)},
                {"controlPoints", encodePoints(controlPoints)},
                {"color", color.toJson()},
                {"strokeWidth", strokeWidth}};
}

Decoded<ArrowAnnotation> ArrowAnnotation::fromJson(const Json& json) {
    json::KeyedReader reader(json);
    ArrowAnnotation arrow;
    arrow.id = reader.required("id", json::decodeUuid);
    arrow.startPoint = reader.required("startPoint", json::decodePoint);
    arrow.endPoint = reader.required("endPoint", json::decodePoint);
    arrow.controlPoints = reader.required("controlPoints", decodePoints);
    arrow.color = reader.required("color", CodableColor::fromJson);
    arrow.strokeWidth = reader.required("strokeWidth", json::decodeDouble);
    return reader.finish(std::move(arrow));
}

Json RectangleAnnotation::toJson() const {
    return Json{{"id", json::encodeUuid(id)},
                {"bounds", json::encodeRect(bounds)},
                {"color", color.toJson()},
                {"strokeWidth", strokeWidth},
                {"fillMode", rawValue(fillMode)},
                {"cornerRadius", cornerRadius},
                {"rotation", rotation}};
}

Decoded<RectangleAnnotation> RectangleAnnotation::fromJson(const Json& json) {
    json::KeyedReader reader(json);
    RectangleAnnotation rectangle;
    rectangle.id = reader.required("id", json::decodeUuid);
    rectangle.bounds = reader.required("bounds", json::decodeRect);
    rectangle.color = reader.required("color", CodableColor::fromJson);
    rectangle.strokeWidth = reader.required("strokeWidth", json::decodeDouble);
    rectangle.fillMode = reader.required("fillMode", decodeFillMode);
    rectangle.cornerRadius = reader.required("cornerRadius", json::decodeDouble);
    rectangle.rotation = optionalRotation(reader);
    return reader.finish(std::move(rectangle));
}

Json CircleAnnotation::toJson() const {
    return Json{{"id", json::encodeUuid(id)}, {"center", json::encodePoint(center)},
                {"radius", radius},           {"color", color.toJson()},
                {"strokeWidth", strokeWidth}, {"fillMode", rawValue(fillMode)}};
}

Decoded<CircleAnnotation> CircleAnnotation::fromJson(const Json& json) {
    json::KeyedReader reader(json);
    CircleAnnotation circle;
    circle.id = reader.required("id", json::decodeUuid);
    circle.center = reader.required("center", json::decodePoint);
    circle.radius = reader.required("radius", json::decodeDouble);
    circle.color = reader.required("color", CodableColor::fromJson);
    circle.strokeWidth = reader.required("strokeWidth", json::decodeDouble);
    circle.fillMode = reader.required("fillMode", decodeFillMode);
    return reader.finish(std::move(circle));
}

Json TextAnnotation::toJson() const {
    Json object{{"id", json::encodeUuid(id)},
                {"bounds", json::encodeRect(bounds)},
                {"text", json::encodeString(text)},
                {"color", color.toJson()},
                {"fontSize", fontSize},
                {"fontWeight", rawValue(fontWeight)}};
    if (fontFamily) {
        object["fontFamily"] = json::encodeString(*fontFamily);
    }
    object["alignment"] = rawValue(alignment);
    object["strokeWidth"] = strokeWidth;
    object["rotation"] = rotation;
    return object;
}

Decoded<TextAnnotation> TextAnnotation::fromJson(const Json& json) {
    json::KeyedReader reader(json);
    TextAnnotation text;
    text.id = reader.required("id", json::decodeUuid);
    text.bounds = reader.required("bounds", json::decodeRect);
    text.text = reader.required("text", json::decodeString);
    text.color = reader.required("color", CodableColor::fromJson);
    text.fontSize = reader.required("fontSize", json::decodeDouble);
    text.fontWeight = reader.required("fontWeight", decodeFontWeight);
    text.fontFamily = reader.optional("fontFamily", json::decodeString);
    text.alignment = reader.required("alignment", decodeTextAlignment);
    text.strokeWidth = reader.required("strokeWidth", json::decodeDouble);
    text.rotation = optionalRotation(reader);
    return reader.finish(std::move(text));
}

Json NumberAnnotation::toJson() const {
    return Json{{"id", json::encodeUuid(id)},
                {"center", json::encodePoint(center)},
                {"number", number},
                {"color", color.toJson()},
                {"size", size},
                {"strokeWidth", strokeWidth}};
}

Decoded<NumberAnnotation> NumberAnnotation::fromJson(const Json& json) {
    json::KeyedReader reader(json);
    NumberAnnotation marker;
    marker.id = reader.required("id", json::decodeUuid);
    marker.center = reader.required("center", json::decodePoint);
    marker.number = reader.required("number", json::decodeInt64);
    marker.color = reader.required("color", CodableColor::fromJson);
    marker.size = reader.required("size", json::decodeDouble);
    marker.strokeWidth = reader.required("strokeWidth", json::decodeDouble);
    return reader.finish(std::move(marker));
}

Json BrushAnnotation::toJson() const {
    return Json{{"id", json::encodeUuid(id)},
                {"points", encodePoints(points)},
                {"color", color.toJson()},
                {"strokeWidth", strokeWidth},
                {"isHighlighter", isHighlighter}};
}

Decoded<BrushAnnotation> BrushAnnotation::fromJson(const Json& json) {
    json::KeyedReader reader(json);
    BrushAnnotation stroke;
    stroke.id = reader.required("id", json::decodeUuid);
    stroke.points = reader.required("points", decodePoints);
    if (stroke.points.size() > maxPoints) {
        stroke.points.resize(maxPoints);
    }
    stroke.color = reader.required("color", CodableColor::fromJson);
    stroke.strokeWidth = reader.required("strokeWidth", json::decodeDouble);
    stroke.isHighlighter = reader.required("isHighlighter", json::decodeBool);
    stroke.type = stroke.isHighlighter ? AnnotationType::highlighter : AnnotationType::brush;
    return reader.finish(std::move(stroke));
}

Json BlurAnnotation::toJson() const {
    return Json{{"id", json::encodeUuid(id)}, {"bounds", json::encodeRect(bounds)},
                {"blurRadius", blurRadius},   {"color", color.toJson()},
                {"strokeWidth", strokeWidth}, {"blurType", rawValue(blurType)},
                {"intensity", intensity}};
}

Decoded<BlurAnnotation> BlurAnnotation::fromJson(const Json& json) {
    json::KeyedReader reader(json);
    BlurAnnotation blur;
    blur.id = reader.required("id", json::decodeUuid);
    blur.bounds = reader.required("bounds", json::decodeRect);
    blur.blurRadius = reader.required("blurRadius", json::decodeDouble);
    blur.color = reader.required("color", CodableColor::fromJson);
    blur.strokeWidth = reader.required("strokeWidth", json::decodeDouble);
    blur.blurType = reader.required("blurType", decodeBlurType);
    blur.intensity = reader.required("intensity", json::decodeDouble);
    return reader.finish(std::move(blur));
}

Json EmojiAnnotation::toJson() const {
    return Json{{"id", json::encodeUuid(id)},
                {"center", json::encodePoint(center)},
                {"emoji", json::encodeString(emoji)},
                {"size", size},
                {"color", color.toJson()},
                {"strokeWidth", strokeWidth},
                {"rotation", rotation}};
}

Decoded<EmojiAnnotation> EmojiAnnotation::fromJson(const Json& json) {
    json::KeyedReader reader(json);
    EmojiAnnotation emoji;
    emoji.id = reader.required("id", json::decodeUuid);
    emoji.center = reader.required("center", json::decodePoint);
    emoji.emoji = reader.required("emoji", json::decodeString);
    emoji.size = reader.required("size", json::decodeDouble);
    emoji.color = reader.required("color", CodableColor::fromJson);
    emoji.strokeWidth = reader.required("strokeWidth", json::decodeDouble);
    emoji.rotation = reader.required("rotation", json::decodeDouble); // required, unlike others
    return reader.finish(std::move(emoji));
}

Json MeasurementAnnotation::toJson() const {
    return Json{{"id", json::encodeUuid(id)},
                {"startPoint", json::encodePoint(startPoint)},
                {"endPoint", json::encodePoint(endPoint)},
                {"color", color.toJson()},
                {"strokeWidth", strokeWidth}};
}

Decoded<MeasurementAnnotation> MeasurementAnnotation::fromJson(const Json& json) {
    json::KeyedReader reader(json);
    MeasurementAnnotation measurement;
    measurement.id = reader.required("id", json::decodeUuid);
    measurement.startPoint = reader.required("startPoint", json::decodePoint);
    measurement.endPoint = reader.required("endPoint", json::decodePoint);
    measurement.color = reader.required("color", CodableColor::fromJson);
    measurement.strokeWidth = reader.required("strokeWidth", json::decodeDouble);
    return reader.finish(std::move(measurement));
}

} // namespace lumadex
