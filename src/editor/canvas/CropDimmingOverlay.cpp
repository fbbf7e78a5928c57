#include "editor/canvas/CropDimmingOverlay.h"

#include <QPainter>
#include <QPainterPath>

namespace lumadex {

CropDimmingOverlay::CropDimmingOverlay(QGraphicsItem* parent) : QGraphicsItem(parent) {
    setAcceptedMouseButtons(Qt::NoButton);
    setAcceptHoverEvents(false);
}

void CropDimmingOverlay::setRects(const QRectF& imageDisplayRect, const QRectF& cropDisplayRect) {
    prepareGeometryChange();
    imageDisplayRect_ = imageDisplayRect;
    cropDisplayRect_ = cropDisplayRect;
    update();
}

QRectF CropDimmingOverlay::boundingRect() const {
    return imageDisplayRect_.adjusted(-1, -1, 1, 1);
}

void CropDimmingOverlay::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
    if (imageDisplayRect_.width() <= 0 || imageDisplayRect_.height() <= 0) {
        return;
    }
    // The image area less the crop rectangle: the same pixels a destination-out fill of the crop
    // would leave, without erasing what lies under the overlay.
    QPainterPath dimmed;
    dimmed.addRect(imageDisplayRect_);
    QPainterPath crop;
    crop.addRect(cropDisplayRect_);
    painter->fillPath(dimmed.subtracted(crop), QColor(0, 0, 0, qRound(0.42 * 255)));

    painter->setRenderHint(QPainter::Antialiasing);
    painter->setBrush(Qt::NoBrush);
    painter->setPen(QPen(QColor(255, 255, 255, qRound(0.14 * 255)), 1));
    painter->drawRect(imageDisplayRect_);
}

} // namespace lumadex
