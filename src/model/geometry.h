#pragma once

// Rectangle rules of the design, where they differ from Qt's:
// - a rectangle is read standardised: a negative width or height counts by its absolute value,
//   and min/mid/max are those of the standardised rectangle;
// - containment of a point is half-open: min <= p < max on both axes (so an empty rectangle
//   contains no point), where QRectF::contains takes the far edges too;
// - rectangles that only touch intersect, their intersection being a rectangle of zero width or
//   height, where QRectF::intersects says no;
// - a union takes in empty (zero-size) rectangles, where QRectF::united skips null ones.

#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <algorithm>
#include <cmath>
#include <optional>

namespace lumadex::geometry {

inline QRectF standardized(const QRectF& r) {
    double x = r.x();
    double y = r.y();
    double w = r.width();
    double h = r.height();
    if (w < 0) {
        x += w;
        w = -w;
    }
    if (h < 0) {
        y += h;
        h = -h;
    }
    return QRectF(x, y, w, h);
}

inline double width(const QRectF& r) {
    return std::fabs(r.width());
}
inline double height(const QRectF& r) {
    return std::fabs(r.height());
}
inline double minX(const QRectF& r) {
    return std::min(r.x(), r.x() + r.width());
}
inline double maxX(const QRectF& r) {
    return std::max(r.x(), r.x() + r.width());
}
inline double minY(const QRectF& r) {
    return std::min(r.y(), r.y() + r.height());
}
inline double maxY(const QRectF& r) {
    return std::max(r.y(), r.y() + r.height());
}
inline double midX(const QRectF& r) {
    return r.x() + r.width() * 0.5;
}
inline double midY(const QRectF& r) {
    return r.y() + r.height() * 0.5;
}
inline QPointF center(const QRectF& r) {
    return QPointF(midX(r), midY(r));
}

// No area: zero width or zero height (a negative size is not empty once standardised).
inline bool isEmpty(const QRectF& r) {
    return r.width() == 0 || r.height() == 0;
}

// Half-open: the left and top edges belong to the rectangle, the right and bottom ones do not.
inline bool contains(const QRectF& r, QPointF p) {
    return p.x() >= minX(r) && p.x() < maxX(r) && p.y() >= minY(r) && p.y() < maxY(r);
}

// Whether `inner` lies wholly inside `outer`, edges included.
inline bool contains(const QRectF& outer, const QRectF& inner) {
    return minX(inner) >= minX(outer) && maxX(inner) <= maxX(outer) && minY(inner) >= minY(outer) &&
           maxY(inner) <= maxY(outer);
}

// The common part of two rectangles, or nothing when they are apart. Touching rectangles share
// a zero-width or zero-height rectangle.
inline std::optional<QRectF> intersection(const QRectF& a, const QRectF& b) {
    const double left = std::max(minX(a), minX(b));
    const double right = std::min(maxX(a), maxX(b));
    const double top = std::max(minY(a), minY(b));
    const double bottom = std::min(maxY(a), maxY(b));
    if (left > right || top > bottom) {
        return std::nullopt;
    }
    return QRectF(left, top, right - left, bottom - top);
}

inline bool intersects(const QRectF& a, const QRectF& b) {
    return intersection(a, b).has_value();
}

// The smallest rectangle holding both, empty ones included.
inline QRectF united(const QRectF& a, const QRectF& b) {
    const double left = std::min(minX(a), minX(b));
    const double top = std::min(minY(a), minY(b));
    return QRectF(left, top, std::max(maxX(a), maxX(b)) - left, std::max(maxY(a), maxY(b)) - top);
}

// Grown by dx and dy on each side (shrunk for negative values), standardised first.
inline QRectF outset(const QRectF& r, double dx, double dy) {
    const QRectF s = standardized(r);
    return QRectF(s.x() - dx, s.y() - dy, s.width() + 2 * dx, s.height() + 2 * dy);
}

} // namespace lumadex::geometry

namespace lumadex::geometry {

// Exact comparisons (Qt's operator== on QPointF, QSizeF and QRectF is fuzzy). A NaN coordinate
// never compares equal.
inline bool sameValue(QPointF a, QPointF b) {
    return a.x() == b.x() && a.y() == b.y();
}
inline bool sameValue(QSizeF a, QSizeF b) {
    return a.width() == b.width() && a.height() == b.height();
}
inline bool sameValue(const QRectF& a, const QRectF& b) {
    return a.x() == b.x() && a.y() == b.y() && a.width() == b.width() && a.height() == b.height();
}

} // namespace lumadex::geometry
