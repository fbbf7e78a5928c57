#include "editor/canvas/OCRRegionSelectionOverlay.h"

#include "editor/canvas/OCROverlayGeometry.h"
#include "ocr/OCRFonts.h"
#include "platform/SymbolIcon.h"

#include <QGraphicsSceneContextMenuEvent>
#include <QGraphicsSceneMouseEvent>
#include <QGuiApplication>
#include <QLineF>
#include <QPainter>
#include <QPalette>

namespace lumadex {

RegionSelectionOverlay::RegionSelectionOverlay(
    std::function<void(std::optional<QRectF>)> writeSelection, QSizeF containerSize,
    QGraphicsItem* parent)
    : QGraphicsObject(parent), writeSelection_(std::move(writeSelection)),
      containerSize_(containerSize) {
    setAcceptedMouseButtons(Qt::LeftButton);
    setCursor(Qt::CrossCursor);
}

void RegionSelectionOverlay::handleDragChanged(QPointF start, QPointF location) {
    if (!dragStart_) {
        dragStart_ = start;
    }
    currentRect_ = ocroverlay::dragRect(*dragStart_, location);
    update();
}

void RegionSelectionOverlay::handleDragEnded() {
    if (const auto selection = ocroverlay::releasedSelection(currentRect_, containerSize_)) {
        writeSelection_(selection);
    }
    dragStart_.reset();
    currentRect_ = QRectF();
    update();
}

QRectF RegionSelectionOverlay::boundingRect() const {
    return {QPointF(0, 0), containerSize_};
}

void RegionSelectionOverlay::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
    painter->fillRect(boundingRect(), QColor(0, 0, 0, 77));
    if (currentRect_.width() > 0 && currentRect_.height() > 0) {
        paintSelection(painter);
    }
    if (!dragStart_) {
        paintHint(painter);
    }
}

void RegionSelectionOverlay::paintSelection(QPainter* painter) {
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setBrush(Qt::NoBrush);
    painter->setPen(QPen(QGuiApplication::palette().color(QPalette::Highlight), 2));
    painter->drawRect(currentRect_);
    QPen dashes(Qt::white, 1, Qt::CustomDashLine, Qt::FlatCap, Qt::MiterJoin);
    dashes.setDashPattern({5, 5});
    painter->setPen(dashes);
    painter->drawRect(currentRect_);

    const QFont font = scaledFont(0.85, QFont::Medium);
    const QString text = ocroverlay::selectionSizeText(currentRect_.size());
    const QFontMetricsF metrics(font);
    QRectF label(QPointF(), QSizeF(metrics.horizontalAdvance(text) + 16, metrics.height() + 8));
    label.moveCenter(ocroverlay::selectionSizeLabelCentre(currentRect_));
    painter->setPen(Qt::NoPen);
    painter->setBrush(QColor(0, 0, 0, 179));
    painter->drawRoundedRect(label, 4, 4);
    painter->setFont(font);
    painter->setPen(Qt::white);
    painter->drawText(label, Qt::AlignCenter, text);
}

void RegionSelectionOverlay::paintHint(QPainter* painter) {
    const QString title = tr("Drag to select region");
    const QString detail = tr("Release to scan text in selected area");
    const QFont titleFont = scaledFont(1.0, QFont::DemiBold);
    const QFont detailFont = scaledFont(0.85, QFont::Normal);
    const QFontMetricsF titleMetrics(titleFont);
    const QFontMetricsF detailMetrics(detailFont);
    const double symbol = 32;
    const double width = std::max({symbol, titleMetrics.horizontalAdvance(title),
                                   detailMetrics.horizontalAdvance(detail)}) +
                         40;
    const double height = symbol + 8 + titleMetrics.height() + 8 + detailMetrics.height() + 40;
    QRectF hint(QPointF(), QSizeF(width, height));
    hint.moveCenter(boundingRect().center());
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    painter->setBrush(QColor(0, 0, 0, 153));
    painter->drawRoundedRect(hint, 12, 12);
    const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1;
    const QRectF symbolRect(hint.center().x() - symbol / 2, hint.top() + 20, symbol, symbol);
    painter->drawPixmap(symbolRect,
                        symbolPixmap(QStringLiteral("rectangle.dashed"), symbol, Qt::white, ratio),
                        QRectF());
    QRectF line(hint.left(), symbolRect.bottom() + 8, hint.width(), titleMetrics.height());
    painter->setFont(titleFont);
    painter->setPen(Qt::white);
    painter->drawText(line, Qt::AlignCenter, title);
    line = QRectF(hint.left(), line.bottom() + 8, hint.width(), detailMetrics.height());
    painter->setFont(detailFont);
    painter->setPen(QColor(255, 255, 255, 204));
    painter->drawText(line, Qt::AlignCenter, detail);
}

void RegionSelectionOverlay::mousePressEvent(QGraphicsSceneMouseEvent* event) {
    pressedAt_ = event->pos();
    event->accept();
}

void RegionSelectionOverlay::mouseMoveEvent(QGraphicsSceneMouseEvent* event) {
    // A drag starts after the pointer has moved at least one point.
    if (pressedAt_ && (dragStart_ || QLineF(*pressedAt_, event->pos()).length() >= 1)) {
        handleDragChanged(*pressedAt_, event->pos());
    }
}

void RegionSelectionOverlay::mouseReleaseEvent(QGraphicsSceneMouseEvent*) {
    if (dragStart_) {
        handleDragEnded();
    }
    pressedAt_.reset();
}

void RegionSelectionOverlay::contextMenuEvent(QGraphicsSceneContextMenuEvent* event) {
    // The boxes beneath open no menus while a region is being selected.
    event->accept();
}

} // namespace lumadex
