#include "editor/annotation-views/MeasurementShapes.h"

#include <QCoreApplication>
#include <QPainter>
#include <cmath>
#include <cstdio>
#include <limits>

namespace lumadex {
namespace {

constexpr double halfCapLength = 6;

QPen rulerPen(const QColor& color, double width, Qt::PenCapStyle cap) {
    QPen pen(color, width, Qt::SolidLine, cap, Qt::MiterJoin);
    pen.setMiterLimit(10);
    return pen;
}

} // namespace

QPainterPath MeasurementLineShape::path() const {
    QPainterPath path(startPoint);
    path.lineTo(endPoint);
    return path;
}

QPainterPath MeasurementEndCapsShape::path() const {
    QPainterPath path;
    const QPointF d = endPoint - startPoint;
    const double length = std::hypot(d.x(), d.y());
    if (length <= std::numeric_limits<double>::epsilon()) {
        return path;
    }
    const QPointF u = QPointF(-d.y(), d.x()) / length * halfCapLength;
    path.moveTo(startPoint + u);
    path.lineTo(startPoint - u);
    path.moveTo(endPoint + u);
    path.lineTo(endPoint - u);
    return path;
}

double measuredLength(QPointF startPoint, QPointF endPoint) {
    const QPointF d = endPoint - startPoint;
    return std::sqrt(d.x() * d.x() + d.y() * d.y());
}

QString measurementLengthText(double length) {
    // "%.0f" prints neither a decimal separator nor grouping, so the locale cannot change it.
    char text[64];
    std::snprintf(text, sizeof text, "%.0f px", length);
    return QString::fromLatin1(text);
}

QString measurementAccessibleLabel(double length) {
    // Lengths beyond a 64-bit count only arise far outside any canvas; they read as no number.
    const bool countable = std::isfinite(length) && std::abs(length) < 9.2e18;
    const qlonglong rounded = countable ? std::llround(length) : 0;
    return QCoreApplication::translate("MeasurementAnnotationView", "Measurement %1 pixels")
        .arg(countable ? QString::number(rounded) : QString());
}

void paintMeasurementRuler(QPainter& painter, QPointF startPoint, QPointF endPoint,
                           const QColor& color, double strokeWidth) {
    QPen dashed = rulerPen(color, strokeWidth, Qt::RoundCap);
    // Qt counts dashes in line widths.
    const double unit = strokeWidth > 0 ? strokeWidth : 1;
    dashed.setDashPattern({4 / unit, 3 / unit});
    painter.strokePath(MeasurementLineShape{startPoint, endPoint}.path(), dashed);
    painter.strokePath(MeasurementEndCapsShape{startPoint, endPoint}.path(),
                       rulerPen(color, strokeWidth, Qt::FlatCap));
}

} // namespace lumadex
