#pragma once

#include "editor/canvas/CropDragItem.h"

#include <QSizeF>

namespace lumadex {

// The crop rectangle's frame, placed at the rectangle's top-left corner: a white 2-point outline
// with a soft dark shadow and the rule-of-thirds grid. Its whole rectangle carries the move drag.
class CropFrameView : public CropDragItem {
public:
    explicit CropFrameView(QGraphicsItem* parent = nullptr);

    void setFrameSize(QSizeF size);

    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

private:
    QSizeF size_;
};

} // namespace lumadex
