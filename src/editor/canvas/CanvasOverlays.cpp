#include "editor/canvas/CanvasOverlays.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPalette>

#include <cmath>

namespace lumadex {
namespace {

QColor accentColor() {
    return QGuiApplication::palette().color(QPalette::Highlight);
}

QPen dashedPen(double width, QList<qreal> dashes) {
    QPen pen(accentColor(), width, Qt::CustomDashLine, Qt::FlatCap, Qt::MiterJoin);
    pen.setMiterLimit(10);
    // Qt's dash lengths are in units of the pen width.
    for (qreal& dash : dashes) {
        dash /= width;
    }
    pen.setDashPattern(dashes);
    pen.setDashOffset(0);
    return pen;
}

void makePassive(QGraphicsItem& item) {
    item.setAcceptedMouseButtons(Qt::NoButton);
    item.setAcceptHoverEvents(false);
}

} // namespace

void paintTransparencyGrid(QPainter& painter, QSizeF size, double gridSize, const QColor& light,
                           const QColor& dark) {
    if (!(gridSize > 0) || !std::isfinite(size.width()) || !std::isfinite(size.height()) ||
        size.width() <= 0 || size.height() <= 0) {
        return;
    }
    const auto rows = static_cast<long long>(std::ceil(size.height() / gridSize));
    const auto columns = static_cast<long long>(std::ceil(size.width() / gridSize));
    painter.save();
    painter.setClipRect(QRectF(QPointF(), size), Qt::IntersectClip);
    painter.setPen(Qt::NoPen);
    for (long long r = 0; r < rows; ++r) {
        for (long long c = 0; c < columns; ++c) {
            painter.fillRect(QRectF(c * gridSize, r * gridSize, gridSize, gridSize),
                             (r + c) % 2 == 0 ? light : dark);
        }
    }
    painter.restore();
}

CanvasTransparencyGrid::CanvasTransparencyGrid(QGraphicsItem* parent) : QGraphicsItem(parent) {
    makePassive(*this);
}

void CanvasTransparencyGrid::setSize(QSizeF size) {
    if (size != size_) {
        prepareGeometryChange();
        size_ = size;
    }
}

void CanvasTransparencyGrid::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
    QColor grey(Qt::gray);
    grey.setAlphaF(0.3F);
    paintTransparencyGrid(*painter, size_, kGridSize, Qt::white, grey);
}

SelectionRectPreview::SelectionRectPreview(QGraphicsItem* parent) : QGraphicsItem(parent) {
    makePassive(*this);
}

QRectF SelectionRectPreview::boundingRect() const {
    return rect_.adjusted(-1, -1, 1, 1);
}

void SelectionRectPreview::setRect(const QRectF& rect) {
    prepareGeometryChange();
    rect_ = rect;
}

void SelectionRectPreview::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
    QColor fill = accentColor();
    fill.setAlphaF(0.1F);
    painter->fillRect(rect_, fill);
    painter->setPen(dashedPen(1, {5, 3}));
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(rect_);
}

MultiSelectionBoundingBox::MultiSelectionBoundingBox(QGraphicsItem* parent)
    : QGraphicsItem(parent) {
    makePassive(*this);
}

QRectF MultiSelectionBoundingBox::boundingRect() const {
    return bounds_.adjusted(-2, -2, 2, 2);
}

void MultiSelectionBoundingBox::setBounds(const QRectF& bounds) {
    prepareGeometryChange();
    bounds_ = bounds;
}

void MultiSelectionBoundingBox::paint(QPainter* painter, const QStyleOptionGraphicsItem*,
                                      QWidget*) {
    painter->setPen(dashedPen(2, {8, 4}));
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(bounds_);
}

EraserPreview::EraserPreview(QGraphicsItem* parent) : QGraphicsItem(parent) {
    makePassive(*this);
}

QRectF EraserPreview::boundingRect() const {
    const double r = radius_ + 2;
    return {position_.x() - r, position_.y() - r, 2 * r, 2 * r};
}

void EraserPreview::setCircle(QPointF position, double radius) {
    prepareGeometryChange();
    position_ = position;
    radius_ = radius;
}

void EraserPreview::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
    QColor grey(Qt::gray);
    grey.setAlphaF(0.8F);
    QPen pen(grey, 2, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    pen.setMiterLimit(10);
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(pen);
    painter->setBrush(Qt::NoBrush);
    painter->drawEllipse(position_, radius_, radius_);
}

} // namespace lumadex
