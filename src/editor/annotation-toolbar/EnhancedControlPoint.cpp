#include "editor/annotation-toolbar/EnhancedControlPoint.h"

#include "editor/annotation-toolbar/Faded.h"
#include "editor/annotation-toolbar/HandleDisc.h"

namespace lumadex {
namespace {

constexpr double largestShadowRadius = 4;

} // namespace

EnhancedControlPoint::EnhancedControlPoint(QPointF position, ControlPointCallbacks callbacks,
                                           ControlPointType controlPointType, QGraphicsItem* parent)
    : DraggableHandle(position, hitAreaDiameter, handleShadowReach(largestShadowRadius), parent) {
    rebuild(position, std::move(callbacks), controlPointType);
}

void EnhancedControlPoint::rebuild(QPointF position, ControlPointCallbacks callbacks,
                                   ControlPointType controlPointType) {
    setPosition(position);
    setDragCallbacks(callbacks.onDragStart, callbacks.onDragEnd);
    callbacks_ = std::move(callbacks);
    controlPointType_ = controlPointType;
}

void EnhancedControlPoint::dragChanged(QPointF point, Qt::KeyboardModifiers modifiers) {
    shiftKeyPressed_ = modifiers.testFlag(Qt::ShiftModifier);
    // Copies run: the owner may rebuild this handle, replacing the closures, while they run.
    if (const auto onDragWithModifiers = callbacks_.onDragWithModifiers) {
        onDragWithModifiers(point, shiftKeyPressed_);
    } else if (const auto onDrag = callbacks_.onDrag) {
        onDrag(point);
    }
}

void EnhancedControlPoint::dragEnded() {
    shiftKeyPressed_ = false;
}

double EnhancedControlPoint::stateScale() const {
    if (isDragging()) {
        return dragScale;
    }
    return isHovered() ? hoverScale : 1.0;
}

void EnhancedControlPoint::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
    const QColor accent = accentColor();
    HandleDiscLook look;
    if (isDragging()) {
        look = {1, accent, 2.5, 0.3, 4};
    } else if (isHovered()) {
        look = {0.95, accent, 2.5, 0.25, 3};
    } else {
        look = {1, faded(accent, 0.8), 2.0, 0.2, 2};
    }
    paintHandleDisc(*painter, diameter, look);
}

} // namespace lumadex
