#include "editor/annotation-views/ShapeResizeGeometry.h"

#include <cmath>

namespace lumadex {
namespace {

constexpr double minimumSide = 10;
constexpr double minimumRadius = 5;

// The standardised candidate between the dragged point and the fixed corner.
QRectF cornerCandidate(const QRectF& r, RectangleHandle handle, QPointF p) {
    switch (handle) {
    case RectangleHandle::topLeft:
        return QRectF(p.x(), p.y(), r.right() - p.x(), r.bottom() - p.y()).normalized();
    case RectangleHandle::topRight:
        return QRectF(r.left(), p.y(), p.x() - r.left(), r.bottom() - p.y()).normalized();
    case RectangleHandle::bottomLeft:
        return QRectF(p.x(), r.top(), r.right() - p.x(), p.y() - r.top()).normalized();
    default:
        return QRectF(r.left(), r.top(), p.x() - r.left(), p.y() - r.top()).normalized();
    }
}

// The rectangle of that size grown from the corner opposite the handle.
QRectF fromFixedCorner(const QRectF& r, RectangleHandle handle, double w, double h) {
    const bool movesLeft =
        handle == RectangleHandle::topLeft || handle == RectangleHandle::bottomLeft;
    const bool movesTop = handle == RectangleHandle::topLeft || handle == RectangleHandle::topRight;
    return {movesLeft ? r.right() - w : r.left(), movesTop ? r.bottom() - h : r.top(), w, h};
}

RectangleResizeStep cornerStep(const QRectF& r, RectangleHandle handle, QPointF p, bool shiftDown,
                               const DrawingConstraintServiceProtocol& constraints,
                               double threshold) {
    const QRectF n = cornerCandidate(r, handle, p);
    RectangleResizeStep step;
    double w = 0;
    double h = 0;
    if (shiftDown) {
        const double ratio = r.width() / r.height();
        if (n.width() / n.height() > ratio) {
            w = n.height() * ratio;
            h = n.height();
        } else {
            w = n.width();
            h = n.width() / ratio;
        }
    } else {
        const SnapResult width = constraints.snapToCommonSize(n.width(), threshold);
        const SnapResult height = constraints.snapToCommonSize(n.height(), threshold);
        w = width.value;
        h = height.value;
        step.flags = SizeSnapFlags{width.snapped, height.snapped};
    }
    if (w > minimumSide && h > minimumSide) {
        step.bounds = fromFixedCorner(r, handle, w, h);
    }
    return step;
}

RectangleResizeStep edgeStep(const QRectF& r, RectangleHandle handle, QPointF p,
                             const DrawingConstraintServiceProtocol& constraints,
                             double threshold) {
    const bool vertical = handle == RectangleHandle::top || handle == RectangleHandle::bottom;
    double candidate = 0;
    switch (handle) {
    case RectangleHandle::top:
        candidate = r.bottom() - p.y();
        break;
    case RectangleHandle::bottom:
        candidate = p.y() - r.top();
        break;
    case RectangleHandle::left:
        candidate = r.right() - p.x();
        break;
    default:
        candidate = p.x() - r.left();
        break;
    }
    const SnapResult size = constraints.snapToCommonSize(std::abs(candidate), threshold);
    RectangleResizeStep step;
    step.flags = vertical ? SizeSnapFlags{false, size.snapped} : SizeSnapFlags{size.snapped, false};
    if (size.value <= minimumSide) {
        return step;
    }
    switch (handle) {
    case RectangleHandle::top:
        step.bounds = QRectF(r.left(), r.bottom() - size.value, r.width(), size.value);
        break;
    case RectangleHandle::bottom:
        step.bounds = QRectF(r.left(), r.top(), r.width(), size.value);
        break;
    case RectangleHandle::left:
        step.bounds = QRectF(r.right() - size.value, r.top(), size.value, r.height());
        break;
    default:
        step.bounds = QRectF(r.left(), r.top(), size.value, r.height());
        break;
    }
    return step;
}

} // namespace

bool isCorner(RectangleHandle handle) {
    return handle == RectangleHandle::topLeft || handle == RectangleHandle::topRight ||
           handle == RectangleHandle::bottomLeft || handle == RectangleHandle::bottomRight;
}

QPointF handlePosition(const QRectF& b, RectangleHandle handle) {
    switch (handle) {
    case RectangleHandle::topLeft:
        return b.topLeft();
    case RectangleHandle::topRight:
        return b.topRight();
    case RectangleHandle::bottomLeft:
        return b.bottomLeft();
    case RectangleHandle::bottomRight:
        return b.bottomRight();
    case RectangleHandle::top:
        return {b.center().x(), b.top()};
    case RectangleHandle::bottom:
        return {b.center().x(), b.bottom()};
    case RectangleHandle::left:
        return {b.left(), b.center().y()};
    case RectangleHandle::right:
        return {b.right(), b.center().y()};
    }
    return b.center();
}

RectangleResizeStep rectangleResizeStep(const QRectF& bounds, RectangleHandle handle, QPointF point,
                                        bool shiftDown,
                                        const DrawingConstraintServiceProtocol& constraints,
                                        double snapThreshold) {
    return isCorner(handle)
               ? cornerStep(bounds, handle, point, shiftDown, constraints, snapThreshold)
               : edgeStep(bounds, handle, point, constraints, snapThreshold);
}

QPointF handlePosition(QPointF center, double radius, CircleHandle handle) {
    switch (handle) {
    case CircleHandle::top:
        return {center.x(), center.y() - radius};
    case CircleHandle::bottom:
        return {center.x(), center.y() + radius};
    case CircleHandle::left:
        return {center.x() - radius, center.y()};
    case CircleHandle::right:
        return {center.x() + radius, center.y()};
    }
    return center;
}

CircleResizeStep circleResizeStep(QPointF center, CircleHandle handle, QPointF point,
                                  const DrawingConstraintServiceProtocol& constraints,
                                  double snapThreshold) {
    const bool vertical = handle == CircleHandle::top || handle == CircleHandle::bottom;
    const double candidate =
        vertical ? std::abs(point.y() - center.y()) : std::abs(point.x() - center.x());
    const SnapResult diameter = constraints.snapToCommonSize(2 * candidate, snapThreshold);
    CircleResizeStep step;
    step.diameterSnapped = diameter.snapped;
    if (diameter.value / 2 > minimumRadius) {
        step.radius = diameter.value / 2;
    }
    return step;
}

} // namespace lumadex
