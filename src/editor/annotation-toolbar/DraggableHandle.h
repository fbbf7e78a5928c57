#pragma once

#include <QGraphicsItem>
#include <QPointF>
#include <functional>
#include <optional>

namespace lumadex {

// The drag gesture every annotation handle shares. A press on the handle starts the drag at
// once (no minimum distance) and, being taken by the topmost item, wins over the annotation's
// click and the canvas's own drag. The drag starts at the first change: the handle's position
// is kept as the start and `onDragStart` runs; every change reports start + the pointer's
// translation, both in the parent's coordinates, so an owner moving the handle after a report
// does not shift the next one. `onDragEnd` runs exactly once: on release, when the mouse grab
// is lost (cancelled, hidden, removed from the scene) or when the handle is destroyed mid-drag.
class DraggableHandle : public QGraphicsItem {
public:
    ~DraggableHandle() override;
    DraggableHandle(const DraggableHandle&) = delete;
    DraggableHandle& operator=(const DraggableHandle&) = delete;

    // The handle's centre in its parent's coordinates.
    QPointF position() const { return pos(); }
    void setPosition(QPointF position) { setPos(position); }

    bool isHovered() const { return hovered_; }
    bool isDragging() const { return dragStartPosition_.has_value(); }
    bool isGestureActive() const { return gestureActive_; }
    // The position at the start of the drag under way.
    std::optional<QPointF> dragStartPosition() const { return dragStartPosition_; }

    QRectF boundingRect() const override;
    QPainterPath shape() const override;

protected:
    // `hitAreaDiameter` is the circle that takes the pointer; `paintMargin` what the drawing
    // reaches beyond it (a shadow).
    DraggableHandle(QPointF position, double hitAreaDiameter, double paintMargin,
                    QGraphicsItem* parent);

    void setDragCallbacks(std::function<void()> onDragStart, std::function<void()> onDragEnd);

    // One change of the drag: the dragged position and the modifiers of the event behind it.
    virtual void dragChanged(QPointF point, Qt::KeyboardModifiers modifiers) = 0;
    // The drag ended (not called while the handle is being destroyed).
    virtual void dragEnded() {}
    // The scale of the whole handle for the current hover and drag state.
    virtual double stateScale() const = 0;

    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
    bool sceneEvent(QEvent* event) override;
    void hoverEnterEvent(QGraphicsSceneHoverEvent* event) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent* event) override;

private:
    QPointF inParent(QPointF scenePoint) const;
    void change(QPointF translation, Qt::KeyboardModifiers modifiers);
    void endDrag();
    void refreshLook();

    double hitAreaDiameter_;
    double paintMargin_;
    std::function<void()> onDragStart_;
    std::function<void()> onDragEnd_;
    bool hovered_ = false;
    bool gestureActive_ = false;
    std::optional<QPointF> dragStartPosition_;
    QPointF pressPoint_;      // in the parent's coordinates
    QPointF lastTranslation_; // of the latest report
};

} // namespace lumadex
