#include "editor/annotation-toolbar/ArrowShapes.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace lumadex {
namespace {

constexpr double shaftShortening = 0.8; // of the head's length

// The unit direction from `from` to `to`, none when the points coincide (or are not finite).
std::optional<QPointF> unitDirection(QPointF from, QPointF to) {
    const QPointF d = to - from;
    const double squared = d.x() * d.x() + d.y() * d.y();
    if (!(squared > 0)) {
        return std::nullopt;
    }
    return d / std::sqrt(squared);
}

// The left-hand normal of a unit direction (y down).
QPointF normal(QPointF u) {
    return {-u.y(), u.x()};
}

} // namespace

double arrowheadSizeForStroke(double strokeWidth) {
    return std::max(4 * strokeWidth, 12.0);
}

QPointF ArrowShape::shaftEnd() const {
    const std::optional<QPointF> u = unitDirection(startPoint, endPoint);
    return u ? endPoint - *u * (shaftShortening * arrowheadSize) : startPoint;
}

QPainterPath ArrowShape::path() const {
    QPainterPath path;
    if (unitDirection(startPoint, endPoint)) {
        path.moveTo(startPoint);
        path.lineTo(shaftEnd());
    }
    return path;
}

QPainterPath ArrowheadShape::path() const {
    QPainterPath path;
    const std::optional<QPointF> u = unitDirection(startPoint, endPoint);
    if (!u) {
        return path;
    }
    const QPointF baseCentre = endPoint - *u * size;
    const QPointF half = normal(*u) * (size / 2);
    path.moveTo(endPoint);
    path.lineTo(baseCentre + half);
    path.lineTo(baseCentre - half);
    path.closeSubpath();
    return path;
}

QPainterPath ArrowHitTestShape::path() const {
    QPainterPath path;
    const double h = hitWidth / 2;
    const std::optional<QPointF> u = unitDirection(startPoint, endPoint);
    if (!u) {
        path.addEllipse(QRectF(startPoint.x() - h, startPoint.y() - h, hitWidth, hitWidth));
        return path;
    }
    const QPointF side = normal(*u) * h;
    path.moveTo(startPoint + side);
    path.lineTo(startPoint - side);
    path.lineTo(endPoint - side);
    path.lineTo(endPoint + side);
    path.closeSubpath();
    return path;
}

} // namespace lumadex
