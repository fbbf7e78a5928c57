#include "editor/annotation-editing/AnnotationMove.h"

#include "model/geometry.h"

namespace lumadex {

void AnnotationMove::begin() {
    const std::optional<AnyAnnotation>& focus = host_.selectedAnnotation();
    if (!focus) {
        return;
    }
    isDragging.set(true);
    startBounds.set(focus->bounds());
    startAnnotation.set(*focus);
}

void AnnotationMove::step(QSizeF translation) {
    const std::optional<AnyAnnotation>& focus = host_.selectedAnnotation();
    const std::optional<QRectF>& from = startBounds.get();
    if (!isDragging.get() || !focus || !from) {
        return;
    }
    // Positioned from where the move began: rounding does not add up and a missed step is
    // made up by the next.
    AnyAnnotation moved = *focus;
    const QRectF target(from->x() + translation.width(), from->y() + translation.height(),
                        from->width(), from->height());
    const auto* stroke = moved.as<BrushAnnotation>();
    const std::optional<AnyAnnotation>& original = startAnnotation.get();
    if (stroke && geometry::isEmpty(*from) && original && original->as<BrushAnnotation>()) {
        // A stroke without width or height (one point, a straight horizontal or vertical line)
        // cannot be fitted to a rectangle; it is shifted instead, so it moves like any other.
        BrushAnnotation shifted = *stroke;
        shifted.points = original->as<BrushAnnotation>()->points;
        for (QPointF& point : shifted.points) {
            point += QPointF(translation.width(), translation.height());
        }
        moved = shifted;
    } else {
        moved.setBounds(target);
    }
    host_.replaceAnnotationWithoutHistory(moved);
}

void AnnotationMove::end() {
    const std::optional<AnyAnnotation>& original = startAnnotation.get();
    const std::optional<AnyAnnotation>& focus = host_.selectedAnnotation();
    if (original && focus && !geometry::sameValue(original->bounds(), focus->bounds())) {
        host_.recordOperation(AnnotationOperation::Modify{*original, *focus});
    }
    isDragging.set(false);
    startBounds.set(std::nullopt);
    startAnnotation.set(std::nullopt);
}

} // namespace lumadex
