#include "model/AnyAnnotation.h"

#include "model/geometry.h"

#include <algorithm>

namespace lumadex {

namespace {

template <typename... Ts> struct Overloaded : Ts... { using Ts::operator()...; };
template <typename... Ts> Overloaded(Ts...) -> Overloaded<Ts...>;

// The square of side `side` around `center`.
QRectF squareAround(QPointF center, double side) {
    return QRectF(center.x() - side / 2, center.y() - side / 2, side, side);
}

double smallerSide(const QRectF& rect) {
    return std::min(geometry::width(rect), geometry::height(rect));
}

// The tag of each case, in the order of the variant.
constexpr const char* tags[] = {"arrow", "rectangle", "circle", "text",       "number",
                                "brush", "blur",      "emoji",  "measurement"};

template <std::size_t Index> Decoded<AnyAnnotation> decodeCase(const Json& data) {
    using Annotation = std::variant_alternative_t<Index, AnyAnnotation::Value>;
    auto decoded = Annotation::fromJson(data);
    if (!decoded) {
        return std::unexpected(std::move(decoded.error()));
    }
    return AnyAnnotation(std::move(*decoded));
}

template <std::size_t... Indices>
Decoded<AnyAnnotation> decodeTagged(std::size_t index, const Json& data,
                                    std::index_sequence<Indices...>) {
    using Decoder = Decoded<AnyAnnotation> (*)(const Json&);
    static constexpr Decoder decoders[] = {&decodeCase<Indices>...};
    return decoders[index](data);
}

Decoded<std::size_t> decodeTag(const Json& value) {
    if (!value.is_string()) {
        return std::unexpected(DecodeError::typeMismatch("String", value));
    }
    const auto& text = value.get_ref<const std::string&>();
    for (std::size_t i = 0; i < std::size(tags); ++i) {
        if (text == tags[i]) {
            return i;
        }
    }
    return std::unexpected(
        DecodeError::dataCorrupted("Cannot initialize TypeKey from invalid String value " + text));
}

} // namespace

QUuid AnyAnnotation::id() const {
    return std::visit([](const auto& annotation) { return annotation.id; }, value_);
}

AnnotationType AnyAnnotation::type() const {
    return std::visit(Overloaded{
                          [](const ArrowAnnotation&) { return AnnotationType::arrow; },
                          [](const RectangleAnnotation&) { return AnnotationType::rectangle; },
                          [](const CircleAnnotation&) { return AnnotationType::circle; },
                          [](const TextAnnotation&) { return AnnotationType::text; },
                          [](const NumberAnnotation&) { return AnnotationType::number; },
                          [](const BrushAnnotation& b) { return b.type; },
                          [](const BlurAnnotation&) { return AnnotationType::blur; },
                          [](const EmojiAnnotation&) { return AnnotationType::emoji; },
                          [](const MeasurementAnnotation&) { return AnnotationType::measurement; },
                      },
                      value_);
}

QRectF AnyAnnotation::bounds() const {
    return std::visit(
        Overloaded{
            [](const ArrowAnnotation& a) { return a.bounds(); },
            [](const RectangleAnnotation& r) { return r.bounds; },
            [](const CircleAnnotation& c) { return squareAround(c.center, 2 * c.radius); },
            [](const TextAnnotation& t) { return t.bounds; },
            [](const NumberAnnotation& n) { return squareAround(n.center, n.size); },
            [](const BrushAnnotation& b) { return b.bounds(); },
            [](const BlurAnnotation& b) { return b.bounds; },
            [](const EmojiAnnotation& e) { return squareAround(e.center, e.size); },
            [](const MeasurementAnnotation& m) { return m.bounds(); },
        },
        value_);
}

void AnyAnnotation::setBounds(const QRectF& rect) {
    std::visit(Overloaded{
                   [&](ArrowAnnotation& a) { a.setBounds(rect); },
                   [&](RectangleAnnotation& r) { r.bounds = rect; },
                   [&](CircleAnnotation& c) {
                       c.center = geometry::center(rect);
                       c.radius = smallerSide(rect) * 0.5;
                   },
                   [&](TextAnnotation& t) { t.bounds = rect; },
                   [&](NumberAnnotation& n) {
                       n.center = geometry::center(rect);
                       n.size = smallerSide(rect);
                   },
                   [&](BrushAnnotation& b) { b.setBounds(rect); },
                   [&](BlurAnnotation& b) { b.bounds = rect; },
                   [&](EmojiAnnotation& e) {
                       e.center = geometry::center(rect);
                       e.size = smallerSide(rect);
                   },
                   [&](MeasurementAnnotation& m) { m.setBounds(rect); },
               },
               value_);
}

void AnyAnnotation::setColor(const CodableColor& color) {
    std::visit([&](auto& annotation) { annotation.color = color; }, value_);
}

void AnyAnnotation::setStrokeWidth(double strokeWidth) {
    std::visit([&](auto& annotation) { annotation.strokeWidth = strokeWidth; }, value_);
}

Json AnyAnnotation::toJson() const {
    return Json{{"type", tags[value_.index()]},
                {"data", std::visit([](const auto& a) { return a.toJson(); }, value_)}};
}

Decoded<AnyAnnotation> AnyAnnotation::fromJson(const Json& json) {
    json::KeyedReader reader(json);
    const std::size_t tag = reader.required("type", decodeTag);
    const AnyAnnotation annotation = reader.required("data", [tag](const Json& data) {
        return decodeTagged(tag, data, std::make_index_sequence<std::variant_size_v<Value>>());
    });
    return reader.finish(annotation);
}

Json encodeAnnotations(const std::vector<AnyAnnotation>& annotations) {
    return json::encodeArray(annotations, [](const AnyAnnotation& a) { return a.toJson(); });
}

Decoded<std::vector<AnyAnnotation>> decodeAnnotations(const Json& json) {
    return json::decodeArray(json, AnyAnnotation::fromJson);
}

} // namespace lumadex
