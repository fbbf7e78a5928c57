#include "editor/canvas/CropFrameView.h"

#include <QPainter>
#include <QPainterPath>

namespace lumadex {

namespace {

constexpr double kOutlineWidth = 2;
constexpr double kShadowBlur = 2;

} // namespace

CropFrameView::CropFrameView(QGraphicsItem* parent) : CropDragItem(parent) {}

void CropFrameView::setFrameSize(QSizeF size) {
    if (size == size_) {
        return;
    }
    prepareGeometryChange();
    size_ = size;
}

QRectF CropFrameView::boundingRect() const {
    const double margin = kOutlineWidth / 2 + kShadowBlur;
    return QRectF(QPointF(0, 0), size_).adjusted(-margin, -margin, margin, margin);
}

QPainterPath CropFrameView::shape() const {
    QPainterPath path;
    path.addRect(QRectF(QPointF(0, 0), size_));
    return path;
}

void CropFrameView::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
    const QRectF frame(QPointF(0, 0), size_);
    const double w = size_.width();
    const double h = size_.height();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setBrush(Qt::NoBrush);
    // The shadow: a wider, faint dark stroke under the outline, no offset.
    painter->setPen(QPen(QColor(0, 0, 0, qRound(0.45 * 255 / 2)), kOutlineWidth + 2 * kShadowBlur));
    painter->drawRect(frame);
    painter->setPen(QPen(Qt::white, kOutlineWidth));
    painter->drawRect(frame);

    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->setPen(QPen(QColor(255, 255, 255, qRound(0.45 * 255)), 1));
    painter->drawLine(QPointF(w / 3, 0), QPointF(w / 3, h));
    painter->drawLine(QPointF(2 * w / 3, 0), QPointF(2 * w / 3, h));
    painter->drawLine(QPointF(0, h / 3), QPointF(w, h / 3));
    painter->drawLine(QPointF(0, 2 * h / 3), QPointF(w, 2 * h / 3));
}

} // namespace lumadex
