#pragma once

#include <QColor>
#include <QPainterPath>
#include <QPointF>
#include <QString>

class QPainter;

namespace lumadex {

// The ruler line: a straight segment from the start to the end.
struct MeasurementLineShape {
    QPointF startPoint;
    QPointF endPoint;

    QPainterPath path() const;
};

// A 12-point cross bar at each end, perpendicular to the line and centred on its end; empty
// when the ends coincide (no direction).
struct MeasurementEndCapsShape {
    QPointF startPoint;
    QPointF endPoint;

    QPainterPath path() const;
};

double measuredLength(QPointF startPoint, QPointF endPoint);

// The length as the ruler shows it: printf's "%.0f px" (an exact half goes to the even
// neighbour), with no grouping.
QString measurementLengthText(double length);
// What assistive technology reads: "Measurement N pixels", N rounded halves away from zero.
QString measurementAccessibleLabel(double length);

// The ruler line dashed 4 on, 3 off with round caps and, over it, the end caps with butt caps.
void paintMeasurementRuler(QPainter& painter, QPointF startPoint, QPointF endPoint,
                           const QColor& color, double strokeWidth);

} // namespace lumadex
