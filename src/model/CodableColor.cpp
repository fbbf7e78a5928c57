#include "model/CodableColor.h"

namespace lumadex {

CodableColor CodableColor::fromColor(const QColor& color) {
    if (!color.isValid()) {
        return {0, 0, 0, 1};
    }
    const QColor rgb = color.toRgb();
    return {rgb.redF(), rgb.greenF(), rgb.blueF(), rgb.alphaF()};
}

QColor CodableColor::color() const {
    return QColor::fromRgbF(static_cast<float>(red), static_cast<float>(green),
                            static_cast<float>(blue), static_cast<float>(alpha));
}

Json CodableColor::toJson() const {
    return Json{{"red", red}, {"green", green}, {"blue", blue}, {"alpha", alpha}};
}

Decoded<CodableColor> CodableColor::fromJson(const Json& json) {
    json::KeyedReader reader(json);
    CodableColor color{
        reader.required("red", json::decodeDouble), reader.required("green", json::decodeDouble),
        reader.required("blue", json::decodeDouble), reader.required("alpha", json::decodeDouble)};
    return reader.finish(color);
}

} // namespace lumadex
