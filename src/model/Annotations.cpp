#include "model/Annotations.h"

#include "model/geometry.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace lumadex {

namespace {

using geometry::sameValue;

constexpr double epsilon = std::numeric_limits<double>::epsilon(); // 2^-52

bool samePoints(const std::vector<QPointF>& a, const std::vector<QPointF>& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](QPointF p, QPointF q) { return sameValue(p, q); });
}

// The box over a non-empty list of points.
QRectF boxOver(std::initializer_list<const std::vector<QPointF>*> lists) {
    double minX = std::numeric_limits<double>::infinity();
    double minY = minX;
    double maxX = -minX;
    double maxY = -minX;
    for (const auto* list : lists) {
        for (QPointF p : *list) {
            minX = std::min(minX, p.x());
            maxX = std::max(maxX, p.x());
            minY = std::min(minY, p.y());
            maxY = std::max(maxY, p.y());
        }
    }
    return QRectF(minX, minY, maxX - minX, maxY - minY);
}

// Moves the points from `from` (with a positive size) onto `to`, whose origin is taken as
// given and whose size as its absolute value.
void mapPoints(std::vector<QPointF*> points, const QRectF& from, const QRectF& to) {
    const double sx = geometry::width(to) / from.width();
    const double sy = geometry::height(to) / from.height();
    for (QPointF* p : points) {
        *p = QPointF(to.x() + (p->x() - from.x()) * sx, to.y() + (p->y() - from.y()) * sy);
    }
}

} // namespace

bool ArrowAnnotation::operator==(const ArrowAnnotation& other) const {
    return id == other.id && sameValue(startPoint, other.startPoint) &&
           sameValue(endPoint, other.endPoint) && samePoints(controlPoints, other.controlPoints) &&
           strokeWidth == other.strokeWidth;
}

QRectF ArrowAnnotation::bounds() const {
    const std::vector<QPointF> ends{startPoint, endPoint};
    const QRectF box = boxOver({&ends, &controlPoints});
    const double maxX = box.x() + box.width();
    const double maxY = box.y() + box.height();
    const double tolX = std::max(1e-9, std::fabs(maxX) * 4 * epsilon);
    const double tolY = std::max(1e-9, std::fabs(maxY) * 4 * epsilon);
    return QRectF(box.x(), box.y(), box.width() + tolX, box.height() + tolY);
}

void ArrowAnnotation::setBounds(const QRectF& rect) {
    const QRectF old = bounds();
    if (!(old.width() > 0) || !(old.height() > 0)) {
        return;
    }
    std::vector<QPointF*> points{&startPoint, &endPoint};
    for (QPointF& p : controlPoints) {
        points.push_back(&p);
    }
    mapPoints(std::move(points), old, rect);
}

bool RectangleAnnotation::operator==(const RectangleAnnotation& other) const {
    return id == other.id && sameValue(bounds, other.bounds) && fillMode == other.fillMode &&
           cornerRadius == other.cornerRadius && rotation == other.rotation &&
           strokeWidth == other.strokeWidth;
}

bool CircleAnnotation::operator==(const CircleAnnotation& other) const {
    return id == other.id && sameValue(center, other.center) && radius == other.radius &&
           fillMode == other.fillMode && strokeWidth == other.strokeWidth;
}

bool TextAnnotation::operator==(const TextAnnotation& other) const {
    return id == other.id && sameValue(bounds, other.bounds) && text == other.text &&
           fontSize == other.fontSize && fontFamily == other.fontFamily &&
           rotation == other.rotation && strokeWidth == other.strokeWidth;
}

bool NumberAnnotation::operator==(const NumberAnnotation& other) const {
    return id == other.id && sameValue(center, other.center) && number == other.number &&
           size == other.size;
}

bool BrushAnnotation::operator==(const BrushAnnotation& other) const {
    return id == other.id && samePoints(points, other.points) &&
           isHighlighter == other.isHighlighter && strokeWidth == other.strokeWidth;
}

QRectF BrushAnnotation::bounds() const {
    if (points.empty()) {
        return QRectF(0, 0, 0, 0);
    }
    return boxOver({&points});
}

void BrushAnnotation::setBounds(const QRectF& rect) {
    const QRectF old = bounds();
    if (!(old.width() > 0) || !(old.height() > 0)) {
        return;
    }
    std::vector<QPointF*> pointers;
    pointers.reserve(points.size());
    for (QPointF& p : points) {
        pointers.push_back(&p);
    }
    mapPoints(std::move(pointers), old, rect);
}

bool BlurAnnotation::operator==(const BlurAnnotation& other) const {
    return id == other.id && sameValue(bounds, other.bounds) && blurRadius == other.blurRadius &&
           blurType == other.blurType && intensity == other.intensity;
}

bool EmojiAnnotation::operator==(const EmojiAnnotation& other) const {
    return id == other.id && sameValue(center, other.center) && emoji == other.emoji &&
           size == other.size && rotation == other.rotation;
}

bool MeasurementAnnotation::operator==(const MeasurementAnnotation& other) const {
    return id == other.id && sameValue(startPoint, other.startPoint) &&
           sameValue(endPoint, other.endPoint) && strokeWidth == other.strokeWidth;
}

QRectF MeasurementAnnotation::bounds() const {
    return QRectF(std::min(startPoint.x(), endPoint.x()), std::min(startPoint.y(), endPoint.y()),
                  std::fabs(startPoint.x() - endPoint.x()),
                  std::fabs(startPoint.y() - endPoint.y()));
}

void MeasurementAnnotation::setBounds(const QRectF& rect) {
    const QRectF old = bounds();
    // One axis: the old minimum and extent, the new minimum and extent.
    const auto mapAxis = [](double p, double oldMin, double oldExtent, double newMin,
                            double newExtent) {
        if (oldExtent > epsilon) {
            return newMin + ((p - oldMin) * newExtent) / oldExtent;
        }
        return newMin + newExtent * 0.5;
    };
    const double newMinX = geometry::minX(rect);
    const double newMinY = geometry::minY(rect);
    const double newWidth = geometry::width(rect);
    const double newHeight = geometry::height(rect);
    for (QPointF* p : {&startPoint, &endPoint}) {
        *p = QPointF(mapAxis(p->x(), old.x(), old.width(), newMinX, newWidth),
                     mapAxis(p->y(), old.y(), old.height(), newMinY, newHeight));
    }
}

} // namespace lumadex
