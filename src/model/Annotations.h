#pragma once

// The nine annotation value types. Positions, lengths and sizes are in editor-canvas points
// (origin top left), rotations in degrees. Nothing here checks ranges: negative or non-finite
// values pass through unchanged, so whoever draws or measures with them clamps first.
//
// Equality compares a fixed set of fields per kind and never `color` or `type`: the annotation
// undo history relies on a colour-only change not counting as a change.

#include "model/AnnotationKinds.h"
#include "model/CodableColor.h"
#include "model/JsonCoding.h"

#include <QPointF>
#include <QRectF>
#include <QString>
#include <QUuid>
#include <cstdint>
#include <optional>
#include <vector>

namespace lumadex {

struct ArrowAnnotation {
    QUuid id;
    AnnotationType type = AnnotationType::arrow;
    QPointF startPoint;
    QPointF endPoint;
    std::vector<QPointF> controlPoints; // bend the shaft; empty for a straight arrow
    CodableColor color;
    double strokeWidth = 0;

    bool operator==(const ArrowAnnotation& other) const;

    // The box over the end and control points, grown by a hair (at least 1e-9) on each axis so
    // that a horizontal or vertical arrow still has a width and a height.
    QRectF bounds() const;
    // Maps every point from the current bounds onto `rect`; no change when the current bounds
    // have no width or no height.
    void setBounds(const QRectF& rect);

    Json toJson() const;
    static Decoded<ArrowAnnotation> fromJson(const Json& json);
};

struct RectangleAnnotation {
    QUuid id;
    AnnotationType type = AnnotationType::rectangle;
    QRectF bounds; // before rotation; kept as given, a negative size included
    CodableColor color;
    double strokeWidth = 0;
    FillMode fillMode = FillMode::stroke;
    double cornerRadius = 0;
    double rotation = 0;

    bool operator==(const RectangleAnnotation& other) const;

    Json toJson() const;
    static Decoded<RectangleAnnotation> fromJson(const Json& json);
};

struct CircleAnnotation {
    QUuid id;
    AnnotationType type = AnnotationType::circle;
    QPointF center;
    double radius = 0;
    CodableColor color;
    double strokeWidth = 0;
    FillMode fillMode = FillMode::stroke;

    bool operator==(const CircleAnnotation& other) const;

    Json toJson() const;
    static Decoded<CircleAnnotation> fromJson(const Json& json);
};

struct TextAnnotation {
    // The box of a text placed by a click; a drag makes it at least 100 × 40.
    static constexpr double clickWidth = 150;
    static constexpr double clickHeight = 40;

    QUuid id;
    AnnotationType type = AnnotationType::text;
    QRectF bounds; // before rotation
    QString text;
    CodableColor color;
    double fontSize = 16;
    FontWeight fontWeight = FontWeight::regular;
    std::optional<QString> fontFamily; // none: the system font
    TextAlignment alignment = TextAlignment::leading;
    double strokeWidth = 0;
    double rotation = 0;

    // Font weight and alignment are left out along with the colour.
    bool operator==(const TextAnnotation& other) const;

    Json toJson() const;
    static Decoded<TextAnnotation> fromJson(const Json& json);
};

struct NumberAnnotation {
    QUuid id;
    AnnotationType type = AnnotationType::number;
    QPointF center;
    std::int64_t number = 0;
    CodableColor color;
    double size = 0; // diameter of the badge
    double strokeWidth = 0;

    // The stroke width is left out (the badge's size is `size`).
    bool operator==(const NumberAnnotation& other) const;

    Json toJson() const;
    static Decoded<NumberAnnotation> fromJson(const Json& json);
};

// A free-hand stroke; also the highlighter, whose `type` is highlighter.
struct BrushAnnotation {
    // A stroke holds at most this many points; decoding keeps the first ones.
    static constexpr std::size_t maxPoints = 10000;

    QUuid id;
    AnnotationType type = AnnotationType::brush;
    std::vector<QPointF> points;
    CodableColor color;
    double strokeWidth = 0;
    bool isHighlighter = false;

    bool operator==(const BrushAnnotation& other) const;

    // The box over all points without any tolerance; (0, 0, 0, 0) with no points.
    QRectF bounds() const;
    // Maps the points from the current bounds onto `rect`; no change for a stroke whose
    // bounds have no width or no height (one point, a straight horizontal or vertical line).
    void setBounds(const QRectF& rect);

    Json toJson() const;
    static Decoded<BrushAnnotation> fromJson(const Json& json);
};

// A region that is blurred, pixelated or covered, in screenshot image points. Radius and
// intensity are kept as stored, huge or non-finite ones included: the blur renderer and the
// blur views clamp them before use.
struct BlurAnnotation {
    QUuid id;
    AnnotationType type = AnnotationType::blur;
    QRectF bounds;
    double blurRadius = 10;
    CodableColor color{0, 0, 0, 0};
    double strokeWidth = 0;
    BlurType blurType = BlurType::gaussian;
    double intensity = 0.5; // nominally 0 to 1

    // The stroke width is left out along with the colour.
    bool operator==(const BlurAnnotation& other) const;

    Json toJson() const;
    static Decoded<BlurAnnotation> fromJson(const Json& json);
};

struct EmojiAnnotation {
    QUuid id;
    AnnotationType type = AnnotationType::emoji;
    QPointF center;
    QString emoji;
    double size = 0; // side of the glyph's square box
    CodableColor color;
    double strokeWidth = 0;
    double rotation = 0;

    // The stroke width is left out along with the colour.
    bool operator==(const EmojiAnnotation& other) const;

    Json toJson() const;
    static Decoded<EmojiAnnotation> fromJson(const Json& json);
};

struct MeasurementAnnotation {
    QUuid id;
    AnnotationType type = AnnotationType::measurement;
    QPointF startPoint;
    QPointF endPoint;
    CodableColor color;
    double strokeWidth = 0;

    bool operator==(const MeasurementAnnotation& other) const;

    // The box spanned by the two ends, without tolerance.
    QRectF bounds() const;
    // Maps both ends onto `rect`, axis by axis; on an axis whose old extent is at most the
    // spacing of doubles at 1, both ends land on the middle line of `rect`.
    void setBounds(const QRectF& rect);

    Json toJson() const;
    static Decoded<MeasurementAnnotation> fromJson(const Json& json);
};

} // namespace lumadex
