#pragma once

#include <QPainterPath>
#include <QPointF>

namespace lumadex {

// The geometry of every arrow, in the coordinates of the points given. When the two points
// coincide there is no direction: the shaft and the head are empty and the hit band a circle.

// The shaft: a line from the start that stops 0.8 × the head's length short of the tip, under
// the head (behind the start when the arrow is shorter than that).
struct ArrowShape {
    QPointF startPoint;
    QPointF endPoint;
    double arrowheadSize = 0;

    QPointF shaftEnd() const;
    QPainterPath path() const;
};

// The head: an isosceles triangle with its tip at `endPoint`, `size` long and `size` wide at its
// base, pointing away from `startPoint`.
struct ArrowheadShape {
    QPointF endPoint;
    QPointF startPoint;
    double size = 0;

    QPainterPath path() const;
};

// The area that takes clicks: a band `hitWidth` wide centred on the segment and ending exactly
// at its two points; a circle of that diameter around the start when the points coincide.
struct ArrowHitTestShape {
    QPointF startPoint;
    QPointF endPoint;
    double hitWidth = 0;

    QPainterPath path() const;
};

// The head length of an arrow drawn with that line width: four times it, at least 12.
double arrowheadSizeForStroke(double strokeWidth);

} // namespace lumadex
