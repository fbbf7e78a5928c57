#pragma once

#include "editor/canvas/CropDragItem.h"

namespace lumadex {

// One crop handle, centred on its position: a dark backing of `size` + 6 with a white square of
// `size` outlined in the accent colour. Its whole 2 × `size` square takes the pointer, so a
// handle is easier to grab than to see.
class CropHandleView : public CropDragItem {
public:
    explicit CropHandleView(double size, QGraphicsItem* parent = nullptr);

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

private:
    double size_;
};

} // namespace lumadex
