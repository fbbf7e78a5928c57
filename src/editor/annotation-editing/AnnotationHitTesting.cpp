#include "editor/annotation-editing/AnnotationHitTesting.h"

#include "model/geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace lumadex::hitTesting {

namespace {

template <typename... Ts> struct Overloaded : Ts... { using Ts::operator()...; };
template <typename... Ts> Overloaded(Ts...) -> Overloaded<Ts...>;

double squaredDistance(QPointF a, QPointF b) {
    const double dx = a.x() - b.x();
    const double dy = a.y() - b.y();
    return dx * dx + dy * dy;
}

// Squared distance from p to the segment a-b; a zero-length segment counts by a.
double squaredDistanceToSegment(QPointF p, QPointF a, QPointF b) {
    const double vx = b.x() - a.x();
    const double vy = b.y() - a.y();
    const double lengthSquared = vx * vx + vy * vy;
    if (lengthSquared == 0) {
        return squaredDistance(p, a);
    }
    double t = ((p.x() - a.x()) * vx + (p.y() - a.y()) * vy) / lengthSquared;
    t = std::clamp(t, 0.0, 1.0);
    return squaredDistance(p, QPointF(a.x() + t * vx, a.y() + t * vy));
}

// Squared distances against the squared limit: no square root per segment. A negative limit
// (a negative radius or stroke width) reaches nothing.
bool within(double squaredDistance, double limit) {
    return limit >= 0 && squaredDistance <= limit * limit;
}

bool withinOfSegment(QPointF p, QPointF a, QPointF b, double limit) {
    return within(squaredDistanceToSegment(p, a, b), limit);
}

// The outline of a rectangle: its four sides, top, right, bottom and left.
bool outlineTouches(const QRectF& bounds, QPointF p, double limit) {
    const QPointF topLeft(geometry::minX(bounds), geometry::minY(bounds));
    const QPointF topRight(geometry::maxX(bounds), geometry::minY(bounds));
    const QPointF bottomRight(geometry::maxX(bounds), geometry::maxY(bounds));
    const QPointF bottomLeft(geometry::minX(bounds), geometry::maxY(bounds));
    return withinOfSegment(p, topLeft, topRight, limit) ||
           withinOfSegment(p, topRight, bottomRight, limit) ||
           withinOfSegment(p, bottomRight, bottomLeft, limit) ||
           withinOfSegment(p, bottomLeft, topLeft, limit);
}

// The ring of a circle's outline widened by the eraser.
bool ringTouches(const CircleAnnotation& circle, QPointF p, double radius) {
    const double d = std::sqrt(squaredDistance(p, circle.center));
    const double halfWidth = circle.strokeWidth / 2;
    return d >= circle.radius - halfWidth - radius && d <= circle.radius + halfWidth + radius;
}

// Distance from p to a box, 0 inside it (edges included).
double distanceToBox(const QRectF& box, QPointF p) {
    const double dx = std::max({geometry::minX(box) - p.x(), 0.0, p.x() - geometry::maxX(box)});
    const double dy = std::max({geometry::minY(box) - p.y(), 0.0, p.y() - geometry::maxY(box)});
    return std::hypot(dx, dy);
}

bool strokeTouches(const BrushAnnotation& brush, QPointF p, double radius) {
    const double limit = radius + brush.strokeWidth / 2;
    if (brush.points.empty()) {
        return false;
    }
    if (brush.points.size() == 1) {
        return within(squaredDistance(p, brush.points.front()), limit);
    }
    for (std::size_t i = 0; i + 1 < brush.points.size(); ++i) {
        if (withinOfSegment(p, brush.points[i], brush.points[i + 1], limit)) {
            return true;
        }
    }
    return false;
}

// The point turned back by the rotation of a rectangle or text box around its centre.
QPointF unrotated(QPointF p, const QRectF& storedBounds, double rotation) {
    if (rotation == 0) {
        return p;
    }
    const QPointF c = geometry::center(storedBounds);
    const double theta = -rotation * std::numbers::pi / 180;
    const double dx = p.x() - c.x();
    const double dy = p.y() - c.y();
    return QPointF(c.x() + dx * std::cos(theta) - dy * std::sin(theta),
                   c.y() + dx * std::sin(theta) + dy * std::cos(theta));
}

} // namespace

bool clickAreaContains(const AnyAnnotation& annotation, const QRectF& bounds, QPointF point) {
    const QRectF hitRect = geometry::outset(bounds, clickMargin, clickMargin);
    QPointF tested = point;
    if (const auto* rectangle = annotation.as<RectangleAnnotation>()) {
        tested = unrotated(point, rectangle->bounds, rectangle->rotation);
    } else if (const auto* text = annotation.as<TextAnnotation>()) {
        tested = unrotated(point, text->bounds, text->rotation);
    }
    return geometry::contains(hitRect, tested);
}

bool eraserTouches(const AnyAnnotation& annotation, const QRectF& bounds, QPointF center,
                   double radius) {
    if (!geometry::contains(geometry::outset(bounds, radius, radius), center)) {
        return false;
    }
    const QPointF p = center;
    const double r = radius;
    const auto line = [&](QPointF start, QPointF end, double strokeWidth) {
        if (geometry::sameValue(start, end)) {
            return within(squaredDistance(p, start), r);
        }
        return withinOfSegment(p, start, end, r + strokeWidth / 2);
    };
    return std::visit(
        Overloaded{
            [&](const ArrowAnnotation& a) { return line(a.startPoint, a.endPoint, a.strokeWidth); },
            [&](const MeasurementAnnotation& m) {
                return line(m.startPoint, m.endPoint, m.strokeWidth);
            },
            [&](const RectangleAnnotation& rect) {
                if (rect.fillMode != FillMode::stroke &&
                    geometry::contains(geometry::outset(rect.bounds, r, r), p)) {
                    return true;
                }
                return outlineTouches(rect.bounds, p, r + rect.strokeWidth / 2);
            },
            [&](const CircleAnnotation& circle) {
                if (circle.fillMode != FillMode::stroke &&
                    within(squaredDistance(p, circle.center), circle.radius + r)) {
                    return true;
                }
                return ringTouches(circle, p, r);
            },
            [&](const TextAnnotation&) { return distanceToBox(bounds, p) <= r; },
            [&](const BlurAnnotation&) { return distanceToBox(bounds, p) <= r; },
            [&](const NumberAnnotation& n) {
                return within(squaredDistance(p, n.center), r + n.size / 2);
            },
            [&](const EmojiAnnotation& e) {
                return within(squaredDistance(p, e.center), r + e.size / 2);
            },
            [&](const BrushAnnotation& brush) { return strokeTouches(brush, p, r); },
        },
        annotation.value());
}

} // namespace lumadex::hitTesting
