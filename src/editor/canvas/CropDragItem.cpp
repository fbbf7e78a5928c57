#include "editor/canvas/CropDragItem.h"

#include <QGraphicsSceneMouseEvent>

namespace lumadex {

CropDragItem::CropDragItem(QGraphicsItem* parent) : QGraphicsItem(parent) {
    setAcceptedMouseButtons(Qt::LeftButton);
}

QPointF CropDragItem::inParent(QPointF scenePos) const {
    return parentItem() != nullptr ? parentItem()->mapFromScene(scenePos) : scenePos;
}

void CropDragItem::report(QPointF scenePos) {
    if (onDragChanged) {
        onDragChanged(inParent(scenePos) - pressPoint_);
    }
}

void CropDragItem::mousePressEvent(QGraphicsSceneMouseEvent* event) {
    pressPoint_ = inParent(event->scenePos());
    dragging_ = true;
    event->accept();
    report(event->scenePos());
}

void CropDragItem::mouseMoveEvent(QGraphicsSceneMouseEvent* event) {
    if (dragging_) {
        report(event->scenePos());
    }
}

void CropDragItem::mouseReleaseEvent(QGraphicsSceneMouseEvent* event) {
    if (!dragging_) {
        return;
    }
    report(event->scenePos());
    dragging_ = false;
    if (onDragEnded) {
        onDragEnded();
    }
}

} // namespace lumadex
