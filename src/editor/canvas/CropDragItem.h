#pragma once

#include <QGraphicsItem>
#include <QPointF>
#include <functional>

namespace lumadex {

// A part of the crop overlay that carries a drag: it starts on the press (no minimum distance)
// and reports the total translation from the press point in its parent's coordinates, which do
// not move with the dragged item.
class CropDragItem : public QGraphicsItem {
public:
    explicit CropDragItem(QGraphicsItem* parent = nullptr);

    std::function<void(QPointF translation)> onDragChanged;
    std::function<void()> onDragEnded;

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;

private:
    QPointF inParent(QPointF scenePos) const;
    void report(QPointF scenePos);

    QPointF pressPoint_;
    bool dragging_ = false;
};

} // namespace lumadex
