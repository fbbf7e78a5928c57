#pragma once

#include <QGraphicsObject>
#include <functional>
#include <optional>

namespace lumadex {

// The drag-to-select layer over recognised text: it dims the covered area, draws the dragged
// rectangle with its size, and on release writes the rectangle as fractions of the area (origin
// top-left) through `writeSelection` when it is larger than 10 × 10 points. It stays up for the
// next drag; what follows a selection is the reader's business.
class RegionSelectionOverlay : public QGraphicsObject {
    Q_OBJECT

public:
    RegionSelectionOverlay(std::function<void(std::optional<QRectF>)> writeSelection,
                           QSizeF containerSize, QGraphicsItem* parent = nullptr);

    const std::optional<QPointF>& dragStart() const { return dragStart_; }
    QRectF currentRect() const { return currentRect_; }
    bool showsHint() const { return !dragStart_; }

    // The drag's steps, in the overlay's points.
    void handleDragChanged(QPointF start, QPointF location);
    void handleDragEnded();

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
    void contextMenuEvent(QGraphicsSceneContextMenuEvent* event) override;

private:
    void paintSelection(QPainter* painter);
    void paintHint(QPainter* painter);

    std::function<void(std::optional<QRectF>)> writeSelection_;
    QSizeF containerSize_;
    std::optional<QPointF> dragStart_;
    QRectF currentRect_;
    std::optional<QPointF> pressedAt_;
};

} // namespace lumadex
