#include "editor/annotation-views/AnnotationCopies.h"

#include <cmath>

namespace lumadex {

AnyAnnotation duplicatedAnnotation(const AnyAnnotation& annotation, const QUuid& id,
                                   QPointF offset) {
    AnyAnnotation copy = annotation;
    std::visit(
        [&](auto& value) {
            value.id = id;
            if constexpr (requires { value.bounds.translate(offset); }) {
                value.bounds.translate(offset);
            }
            if constexpr (requires { value.center += offset; }) {
                value.center += offset;
            }
            if constexpr (requires { value.startPoint += offset; }) {
                value.startPoint += offset;
                value.endPoint += offset;
            }
            if constexpr (requires { value.points; }) {
                for (QPointF& point : value.points) {
                    point += offset;
                }
            }
            if constexpr (requires { value.controlPoints; }) {
                for (QPointF& point : value.controlPoints) {
                    point += offset;
                }
            }
        },
        copy.value());
    return copy;
}

CircleAnnotation convertedToCircle(const RectangleAnnotation& rectangle) {
    CircleAnnotation circle;
    circle.id = rectangle.id;
    circle.center = rectangle.bounds.center();
    circle.radius =
        std::min(std::abs(rectangle.bounds.width()), std::abs(rectangle.bounds.height())) / 2;
    circle.color = rectangle.color;
    circle.strokeWidth = rectangle.strokeWidth;
    circle.fillMode = rectangle.fillMode;
    return circle;
}

RectangleAnnotation convertedToRectangle(const CircleAnnotation& circle) {
    RectangleAnnotation rectangle;
    rectangle.id = circle.id;
    const double r = circle.radius;
    rectangle.bounds = QRectF(circle.center.x() - r, circle.center.y() - r, 2 * r, 2 * r);
    rectangle.color = circle.color;
    rectangle.strokeWidth = circle.strokeWidth;
    rectangle.fillMode = circle.fillMode;
    return rectangle;
}

} // namespace lumadex
