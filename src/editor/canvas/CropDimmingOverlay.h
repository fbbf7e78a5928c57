#pragma once

#include <QGraphicsItem>
#include <QRectF>

namespace lumadex {

// Dims the image outside the crop rectangle: black at 42 % over the image's display rectangle
// only, cleared inside the crop rectangle, with a faint white outline of the image so its bounds
// stay visible. Takes no pointer input.
class CropDimmingOverlay : public QGraphicsItem {
public:
    explicit CropDimmingOverlay(QGraphicsItem* parent = nullptr);

    void setRects(const QRectF& imageDisplayRect, const QRectF& cropDisplayRect);

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

private:
    QRectF imageDisplayRect_;
    QRectF cropDisplayRect_;
};

} // namespace lumadex
