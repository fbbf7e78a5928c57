#include "editor/annotation-views/RotatingControlPoint.h"

#include "editor/annotation-views/RotationGeometry.h"

namespace lumadex {

RotatingControlPoint::RotatingControlPoint(RotatingControlPointFields fields, QGraphicsItem* parent)
    : EnhancedControlPoint(fields.position, {}, fields.controlPointType, parent) {
    rebuild(std::move(fields));
}

void RotatingControlPoint::rebuild(RotatingControlPointFields fields) {
    const QPointF center = fields.rotationCenter.value_or(fields.position);
    const double rotation = fields.rotation;
    const auto unrotated = [center, rotation](QPointF reported) {
        return rotatedPoint(reported, center, -rotation);
    };
    ControlPointCallbacks callbacks;
    if (fields.onDrag) {
        callbacks.onDrag = [unrotated, onDrag = std::move(fields.onDrag)](QPointF point) {
            onDrag(unrotated(point));
        };
    }
    if (fields.onDragWithModifiers) {
        callbacks.onDragWithModifiers = [unrotated, onDrag = std::move(fields.onDragWithModifiers)](
                                            QPointF point, bool shiftDown) {
            onDrag(unrotated(point), shiftDown);
        };
    }
    callbacks.onDragStart = std::move(fields.onDragStart);
    callbacks.onDragEnd = std::move(fields.onDragEnd);
    EnhancedControlPoint::rebuild(rotatedPoint(fields.position, center, rotation),
                                  std::move(callbacks), fields.controlPointType);
}

} // namespace lumadex
