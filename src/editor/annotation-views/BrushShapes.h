#pragma once

#include <QColor>
#include <QPainterPath>
#include <QPointF>
#include <span>

class QPainter;

namespace lumadex {

// The geometry and look of a free-hand stroke, in the coordinates of its points. They view the
// caller's points, which must outlive them.

// The smoothed outline: a ring of diameter 4 for one point, a segment for two, and for more a
// line to the first midpoint, quadratic curves through the midpoints with the points between as
// control points, and a line to the last point. Open; stroked, never filled.
struct BrushShape {
    std::span<const QPointF> points;

    QPainterPath path() const;
};

// The area that takes clicks: a disc of `hitWidth` around every point and a band of that width
// along every pair of distinct neighbours, united under the non-zero rule.
struct BrushHitTestShape {
    std::span<const QPointF> points;
    double hitWidth = 0;

    QPainterPath path() const;
};

// The stroke as drawn: the outline at the width with round caps and joins; a highlighter at 0.4
// of its colour's opacity, multiplied with what lies below it instead of covering it.
struct BrushStrokePath {
    std::span<const QPointF> points;
    double strokeWidth = 0;
    QColor color;
    bool isHighlighter = false;

    void paint(QPainter& painter) const;
    // The two halves of paint: how the stroke's pixels meet what lies below (the painter's
    // opacity and composition mode), and the stroke's own pixels drawn as they are.
    void applyBlend(QPainter& painter) const;
    void paintOwnPixels(QPainter& painter) const;
    // Where painting reaches.
    QRectF paintedBounds() const;
};

} // namespace lumadex
