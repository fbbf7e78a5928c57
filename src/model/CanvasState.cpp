#include "model/CanvasState.h"

#include "model/geometry.h"

namespace lumadex {

bool ImageTransform::operator==(const ImageTransform& other) const {
    return geometry::sameValue(offset, other.offset) && scale == other.scale &&
           rotation == other.rotation;
}

Json ImageTransform::toJson() const {
    return Json{{"offset", json::encodeSize(offset)}, {"scale", scale}, {"rotation", rotation}};
}

Decoded<ImageTransform> ImageTransform::fromJson(const Json& json) {
    json::KeyedReader reader(json);
    ImageTransform transform{reader.required("offset", json::decodeSize),
                             reader.required("scale", json::decodeDouble),
                             reader.required("rotation", json::decodeDouble)};
    return reader.finish(transform);
}

Json AspectRatio::toJson() const {
    Json object{{"name", json::encodeString(name)}};
    if (ratio) {
        object["ratio"] = *ratio;
    }
    return object;
}

Decoded<AspectRatio> AspectRatio::fromJson(const Json& json) {
    json::KeyedReader reader(json);
    AspectRatio aspectRatio{reader.required("name", json::decodeString),
                            reader.optional("ratio", json::decodeDouble)};
    return reader.finish(aspectRatio);
}

const std::vector<AspectRatio>& AspectRatio::standardPresets() {
    static const std::vector<AspectRatio> presets{
        {QStringLiteral("Auto"), std::nullopt}, {QStringLiteral("1:1"), 1.0},
        {QStringLiteral("4:3"), 4.0 / 3.0},     {QStringLiteral("1.618:1"), 1.618},
        {QStringLiteral("16:9"), 16.0 / 9.0},   {QStringLiteral("3:2"), 1.5},
        {QStringLiteral("5:4"), 1.25},
    };
    return presets;
}

const std::map<QString, std::vector<AspectRatio>>& AspectRatio::socialMediaPresets() {
    static const std::map<QString, std::vector<AspectRatio>> presets{
        {QStringLiteral("Instagram"),
         {{QStringLiteral("Square"), 1.0},
          {QStringLiteral("Portrait"), 0.8},
          {QStringLiteral("Story"), 0.5625}}},
        {QStringLiteral("LinkedIn"),
         {{QStringLiteral("Post"), 1.91}, {QStringLiteral("Article"), 16.0 / 9.0}}},
        {QStringLiteral("Twitter"),
         {{QStringLiteral("Tweet"), 16.0 / 9.0},
          {QStringLiteral("Header"), 3.0},
          {QStringLiteral("Post"), 1.0}}},
    };
    return presets;
}

bool CanvasState::operator==(const CanvasState& other) const {
    const bool sameCrop = cropRect.has_value() == other.cropRect.has_value() &&
                          (!cropRect || geometry::sameValue(*cropRect, *other.cropRect));
    return transform == other.transform && aspectRatio == other.aspectRatio &&
           geometry::sameValue(canvasSize, other.canvasSize) && sameCrop &&
           isCropping == other.isCropping;
}

Json CanvasState::toJson() const {
    Json object{{"transform", transform.toJson()},
                {"aspectRatio", aspectRatio.toJson()},
                {"canvasSize", json::encodeSize(canvasSize)}};
    if (cropRect) {
        object["cropRect"] = json::encodeRect(*cropRect);
    }
    object["isCropping"] = isCropping;
    return object;
}

Decoded<CanvasState> CanvasState::fromJson(const Json& json) {
    json::KeyedReader reader(json);
    CanvasState state{reader.required("transform", ImageTransform::fromJson),
                      reader.required("aspectRatio", AspectRatio::fromJson),
                      reader.required("canvasSize", json::decodeSize),
                      reader.optional("cropRect", json::decodeRect),
                      reader.required("isCropping", json::decodeBool)};
    return reader.finish(state);
}

} // namespace lumadex
