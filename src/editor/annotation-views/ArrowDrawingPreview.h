#pragma once

#include "editor/annotation-toolbar/PassiveGraphicsItem.h"

#include <QColor>

namespace lumadex {

// The arrow being dragged out with the arrow tool: the shaft at the stroke width with round
// caps and the filled head, sized as a placed arrow's, the whole at 0.8. Nothing is drawn while
// the two points coincide. It takes no pointer input.
class ArrowDrawingPreview final : public PassiveGraphicsItem {
public:
    ArrowDrawingPreview(QPointF startPoint, QPointF endPoint, QColor color, double strokeWidth,
                        QGraphicsItem* parent = nullptr);

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

private:
    QPointF startPoint_;
    QPointF endPoint_;
    QColor color_;
    double strokeWidth_;
};

} // namespace lumadex
