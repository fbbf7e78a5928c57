#include "editor/canvas/CanvasHitTests.h"

#include "editor/annotation-editing/AnnotationHitTesting.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace lumadex::canvashits {
namespace {

bool isImageSpace(const AnyAnnotation& annotation) {
    return annotation.as<BlurAnnotation>() != nullptr || annotation.type() == AnnotationType::blur;
}

bool isUsable(const std::optional<CanvasToImageMapping>& mapping) {
    return mapping && mapping->isValid();
}

// The box's handles and its rotation handle, turned with the box.
std::vector<QPointF> boxHandles(const QRectF& bounds, bool edges, double rotation) {
    std::vector<QPointF> points = handlePoints(bounds, edges);
    points.emplace_back(bounds.center().x(), bounds.top() - kRotationHandleDistance);
    if (rotation != 0) {
        for (QPointF& p : points) {
            p = rotated(p, bounds.center(), rotation);
        }
    }
    return points;
}

} // namespace

double handleHitRadius(double canvasUnitsPerPoint) {
    return std::max(kHandleHitPoints * canvasUnitsPerPoint, kMinimumHandleHitRadius);
}

std::vector<QPointF> handlePoints(const QRectF& rect, bool edges) {
    std::vector<QPointF> points{{rect.left(), rect.top()},
                                {rect.right(), rect.top()},
                                {rect.left(), rect.bottom()},
                                {rect.right(), rect.bottom()}};
    if (edges) {
        const QPointF c = rect.center();
        points.insert(points.end(), {{c.x(), rect.top()},
                                     {c.x(), rect.bottom()},
                                     {rect.left(), c.y()},
                                     {rect.right(), c.y()}});
    }
    return points;
}

QPointF rotated(QPointF point, QPointF centre, double degrees) {
    const double theta = degrees * std::numbers::pi / 180;
    const QPointF d = point - centre;
    return {centre.x() + d.x() * std::cos(theta) - d.y() * std::sin(theta),
            centre.y() + d.x() * std::sin(theta) + d.y() * std::cos(theta)};
}

std::vector<QPointF> selectionHandles(const AnyAnnotation& annotation,
                                      const std::optional<CanvasToImageMapping>& mapping) {
    if (const auto* a = annotation.as<ArrowAnnotation>()) {
        return {a->startPoint, a->endPoint};
    }
    if (const auto* m = annotation.as<MeasurementAnnotation>()) {
        return {m->startPoint, m->endPoint};
    }
    if (const auto* r = annotation.as<RectangleAnnotation>()) {
        return boxHandles(r->bounds, true, r->rotation);
    }
    if (const auto* t = annotation.as<TextAnnotation>()) {
        return boxHandles(t->bounds, false, t->rotation);
    }
    if (const auto* c = annotation.as<CircleAnnotation>()) {
        const QPointF o = c->center;
        const double r = c->radius;
        return {{o.x(), o.y() - r}, {o.x(), o.y() + r}, {o.x() - r, o.y()}, {o.x() + r, o.y()}};
    }
    if (const auto* n = annotation.as<NumberAnnotation>()) {
        return {n->center + QPointF(n->size / 2, n->size / 2)};
    }
    if (const auto* b = annotation.as<BlurAnnotation>()) {
        if (!mapping) {
            return {};
        }
        if (const std::optional<QRectF> shown = mapping->mapRect(b->bounds)) {
            return handlePoints(*shown, true);
        }
    }
    return {};
}

bool isPointOnSelectionHandle(const std::optional<AnyAnnotation>& selected, QPointF point,
                              const std::optional<CanvasToImageMapping>& mapping,
                              double canvasUnitsPerPoint) {
    if (!selected) {
        return false;
    }
    const double radius = handleHitRadius(canvasUnitsPerPoint);
    const std::vector<QPointF> handles = selectionHandles(*selected, mapping);
    return std::ranges::any_of(handles, [&](QPointF handle) {
        return std::hypot(point.x() - handle.x(), point.y() - handle.y()) <= radius;
    });
}

std::optional<QPointF> canvasPointToImage(QPointF point,
                                          const std::optional<CanvasToImageMapping>& mapping) {
    if (!isUsable(mapping)) {
        return std::nullopt;
    }
    const QRectF& r = mapping->imageRect;
    const QSizeF& s = mapping->canvasSize;
    return QPointF((point.x() - r.x()) / r.width() * s.width(),
                   (point.y() - r.y()) / r.height() * s.height());
}

QPointF imagePointToCanvas(QPointF point, const std::optional<CanvasToImageMapping>& mapping) {
    if (!isUsable(mapping)) {
        return point;
    }
    const QRectF& r = mapping->imageRect;
    const QSizeF& s = mapping->canvasSize;
    return {r.x() + point.x() * r.width() / s.width(), r.y() + point.y() * r.height() / s.height()};
}

bool annotationContainsCanvasPoint(const AnyAnnotation& annotation, QPointF point,
                                   const std::optional<CanvasToImageMapping>& mapping) {
    if (!isImageSpace(annotation)) {
        return hitTesting::clickAreaContains(annotation, annotation.bounds(), point);
    }
    if (!isUsable(mapping) || !mapping->imageRect.contains(point)) {
        return false;
    }
    return hitTesting::clickAreaContains(annotation, annotation.bounds(),
                                         *canvasPointToImage(point, mapping));
}

std::optional<AnyAnnotation> annotationAtPoint(const std::vector<AnyAnnotation>& annotations,
                                               QPointF point,
                                               const std::optional<CanvasToImageMapping>& mapping) {
    for (auto it = annotations.rbegin(); it != annotations.rend(); ++it) {
        if (annotationContainsCanvasPoint(*it, point, mapping)) {
            return *it;
        }
    }
    return std::nullopt;
}

QSizeF translationForAnnotation(const std::optional<AnyAnnotation>& selected, QSizeF translation,
                                const std::optional<CanvasToImageMapping>& mapping) {
    if (!selected || !selected->as<BlurAnnotation>() || !isUsable(mapping)) {
        return translation;
    }
    const QRectF& r = mapping->imageRect;
    const QSizeF& s = mapping->canvasSize;
    return {translation.width() * s.width() / r.width(),
            translation.height() * s.height() / r.height()};
}

} // namespace lumadex::canvashits
