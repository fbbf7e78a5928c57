#include "editor/annotation-toolbar/DraggableHandle.h"

#include <QGraphicsSceneMouseEvent>
#include <QPainterPath>

namespace lumadex {

DraggableHandle::DraggableHandle(QPointF position, double hitAreaDiameter, double paintMargin,
                                 QGraphicsItem* parent)
    : QGraphicsItem(parent), hitAreaDiameter_(hitAreaDiameter), paintMargin_(paintMargin) {
    setPos(position);
    setAcceptedMouseButtons(Qt::LeftButton);
    setAcceptHoverEvents(true);
}

DraggableHandle::~DraggableHandle() {
    // Removed mid-drag (the annotation was deselected): the owner still hears the end. Only the
    // state and the closure of this class remain valid here, so no look is refreshed.
    gestureActive_ = false;
    if (isDragging()) {
        dragStartPosition_.reset();
        if (onDragEnd_) {
            onDragEnd_();
        }
    }
}

void DraggableHandle::setDragCallbacks(std::function<void()> onDragStart,
                                       std::function<void()> onDragEnd) {
    onDragStart_ = std::move(onDragStart);
    onDragEnd_ = std::move(onDragEnd);
}

QRectF DraggableHandle::boundingRect() const {
    const double half = hitAreaDiameter_ / 2 + paintMargin_;
    return {-half, -half, 2 * half, 2 * half};
}

QPainterPath DraggableHandle::shape() const {
    QPainterPath path;
    path.addEllipse(QPointF(0, 0), hitAreaDiameter_ / 2, hitAreaDiameter_ / 2);
    return path;
}

QPointF DraggableHandle::inParent(QPointF scenePoint) const {
    return parentItem() != nullptr ? parentItem()->mapFromScene(scenePoint) : scenePoint;
}

void DraggableHandle::mousePressEvent(QGraphicsSceneMouseEvent* event) {
    event->accept();
    gestureActive_ = true;
    pressPoint_ = inParent(event->scenePos());
    change({0, 0}, event->modifiers());
}

void DraggableHandle::mouseMoveEvent(QGraphicsSceneMouseEvent* event) {
    if (gestureActive_) {
        change(inParent(event->scenePos()) - pressPoint_, event->modifiers());
    }
}

void DraggableHandle::mouseReleaseEvent(QGraphicsSceneMouseEvent* event) {
    if (!gestureActive_) {
        return;
    }
    // A release away from the last reported point is one more change of the drag.
    const QPointF translation = inParent(event->scenePos()) - pressPoint_;
    if (translation != lastTranslation_) {
        change(translation, event->modifiers());
    }
    gestureActive_ = false;
    endDrag();
}

bool DraggableHandle::sceneEvent(QEvent* event) {
    // Losing the grab mid-drag (hidden, removed from the scene, taken by another item) cancels
    // the gesture; a release has already ended it.
    if (event->type() == QEvent::UngrabMouse) {
        gestureActive_ = false;
        endDrag();
    }
    return QGraphicsItem::sceneEvent(event);
}

void DraggableHandle::hoverEnterEvent(QGraphicsSceneHoverEvent*) {
    hovered_ = true;
    refreshLook();
}

void DraggableHandle::hoverLeaveEvent(QGraphicsSceneHoverEvent*) {
    hovered_ = false;
    refreshLook();
}

void DraggableHandle::change(QPointF translation, Qt::KeyboardModifiers modifiers) {
    if (!isDragging()) {
        dragStartPosition_ = position();
        refreshLook();
        // A copy runs: the owner may rebuild this handle, replacing the closure, while it runs.
        if (const auto onDragStart = onDragStart_) {
            onDragStart();
        }
    }
    lastTranslation_ = translation;
    // The start may have been cleared by a callback that ended the drag (the owner removed the
    // handle's grab); then there is nothing left to report.
    if (dragStartPosition_) {
        dragChanged(*dragStartPosition_ + translation, modifiers);
    }
}

void DraggableHandle::endDrag() {
    if (!isDragging()) {
        return;
    }
    dragStartPosition_.reset();
    lastTranslation_ = {};
    dragEnded();
    refreshLook();
    if (const auto onDragEnd = onDragEnd_) {
        onDragEnd();
    }
}

void DraggableHandle::refreshLook() {
    setScale(stateScale());
    update();
}

} // namespace lumadex
