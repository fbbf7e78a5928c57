#pragma once

#include "editor/annotation-toolbar/PassiveGraphicsItem.h"

namespace lumadex {

// The rectangle being dragged out with the blur tool, in the coordinates of the layer that holds
// it: the gaussian placeholder look at intensity 0.5 under a dashed accent outline (5 on, 3 off),
// the whole at 0.9. It has no blur type of its own and takes no pointer input.
class BlurDrawingPreview final : public PassiveGraphicsItem {
public:
    static constexpr double intensity = 0.5;
    static constexpr double blurRadius = 10;

    BlurDrawingPreview(QPointF startPoint, QPointF endPoint, QGraphicsItem* parent = nullptr);

    QRectF dragged() const;
    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

private:
    QPointF startPoint_;
    QPointF endPoint_;
};

} // namespace lumadex
