#pragma once

#include "model/Annotations.h"

#include <QRectF>
#include <QUuid>
#include <variant>

namespace lumadex {

// One placed annotation of any kind. A list of them is the annotation layer, in z-order with
// the last one topmost. Stored as {"type": tag, "data": object}; the highlighter is a brush
// stroke with "isHighlighter" true and has no tag of its own.
class AnyAnnotation {
public:
    using Value = std::variant<ArrowAnnotation, RectangleAnnotation, CircleAnnotation,
                               TextAnnotation, NumberAnnotation, BrushAnnotation, BlurAnnotation,
                               EmojiAnnotation, MeasurementAnnotation>;

    AnyAnnotation() = default;
    template <typename Annotation>
    requires std::is_constructible_v<Value, Annotation> AnyAnnotation(Annotation annotation)
        : value_(std::move(annotation)) {}

    const Value& value() const { return value_; }
    Value& value() { return value_; }

    template <typename Annotation> const Annotation* as() const {
        return std::get_if<Annotation>(&value_);
    }
    template <typename Annotation> Annotation* as() { return std::get_if<Annotation>(&value_); }

    QUuid id() const;
    // Fixed by the case, whatever the held value's field says; for a stroke its own field
    // (brush or highlighter).
    AnnotationType type() const;

    // The bounding rectangle by the rules of each kind: rectangles, texts and blur regions
    // give their stored bounds as they are; circles, number badges and emoji the square
    // around their centre; arrows, strokes and measurements the box over their points.
    QRectF bounds() const;
    // Makes the annotation fit `rect`; every field the rule does not name stays as it was.
    void setBounds(const QRectF& rect);
    void setColor(const CodableColor& color);
    void setStrokeWidth(double strokeWidth);

    // Same case, and equal by that kind's equality.
    bool operator==(const AnyAnnotation& other) const { return value_ == other.value_; }

    Json toJson() const;
    static Decoded<AnyAnnotation> fromJson(const Json& json);

private:
    Value value_;
};

// A whole annotation layer; one bad element fails the list.
Json encodeAnnotations(const std::vector<AnyAnnotation>& annotations);
Decoded<std::vector<AnyAnnotation>> decodeAnnotations(const Json& json);

} // namespace lumadex
