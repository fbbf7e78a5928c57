#include "editor/canvas/OCRLayer.h"

#include "editor/canvas/OCROverlayView.h"
#include "editor/core/EditorViewModel.h"
#include "platform/SymbolIcon.h"

#include <QCursor>
#include <QGraphicsSceneMouseEvent>
#include <QPainter>
#include <QPalette>
#include <QWidget>

namespace lumadex {

bool isOCRLayerPresent(const EditorViewModel& viewModel) {
    const OCRViewModel& ocr = viewModel.ocrVM();
    return !viewModel.isCropMode() &&
           (ocr.isRegionSelectionMode() || !ocr.highlightedRegions().empty());
}

QRectF ocrLayerRect(QSizeF displayedCanvasSize, double displayedBackdropPadding) {
    const double d = displayedBackdropPadding;
    return {d, d, displayedCanvasSize.width() - 2 * d, displayedCanvasSize.height() - 2 * d};
}

ClearOCRBadge::ClearOCRBadge(std::function<void()> onClear, QGraphicsItem* parent)
    : QGraphicsObject(parent), onClear_(std::move(onClear)) {
    setToolTip(tr("Clear OCR"));
    setCursor(QCursor(Qt::PointingHandCursor));
    setAcceptedMouseButtons(Qt::LeftButton);
}

QRectF ClearOCRBadge::boundingRect() const {
    return {0, 0, horizontalInset * 2 + symbolPoints + spacing + buttonPoints,
            verticalInset * 2 + buttonPoints};
}

QRectF ClearOCRBadge::clearButtonRect() const {
    return {horizontalInset + symbolPoints + spacing, verticalInset, buttonPoints, buttonPoints};
}

void ClearOCRBadge::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget* widget) {
    const QPalette palette = widget != nullptr ? widget->palette() : QPalette();
    painter->setRenderHint(QPainter::Antialiasing);
    // A thin translucent material under the symbols.
    QColor material = palette.color(QPalette::Window);
    material.setAlphaF(0.75f);
    painter->setPen(Qt::NoPen);
    painter->setBrush(material);
    painter->drawRoundedRect(boundingRect(), cornerRadius, cornerRadius);
    const QColor foreground = palette.color(QPalette::WindowText);
    const qreal ratio = painter->device() != nullptr ? painter->device()->devicePixelRatioF() : 1;
    const auto drawSymbol = [&](const char* name, const QRectF& target) {
        const QPixmap symbol =
            symbolPixmap(QString::fromLatin1(name), target.width(), foreground, ratio);
        painter->drawPixmap(target, symbol, QRectF(symbol.rect()));
    };
    const double symbolTop = verticalInset + (buttonPoints - symbolPoints) / 2;
    drawSymbol("text.viewfinder", QRectF(horizontalInset, symbolTop, symbolPoints, symbolPoints));
    drawSymbol("xmark.circle.fill", clearButtonRect());
}

void ClearOCRBadge::mousePressEvent(QGraphicsSceneMouseEvent* event) {
    // Taken only on the button, so the release comes back here.
    if (clearButtonRect().contains(event->pos())) {
        event->accept();
    } else {
        event->ignore();
    }
}

void ClearOCRBadge::mouseReleaseEvent(QGraphicsSceneMouseEvent* event) {
    if (clearButtonRect().contains(event->pos()) && onClear_) {
        onClear_();
    }
}

OCRLayer::OCRLayer(EditorViewModel& viewModel, QGraphicsItem* parent)
    : QGraphicsObject(parent), viewModel_(viewModel) {
    setFlag(QGraphicsItem::ItemHasNoContents);
    badge_ = new ClearOCRBadge([this] { viewModel_.ocrVM().clearResults(); }, this);
    OCRViewModel& ocr = viewModel.ocrVM();
    connect(&ocr, &OCRViewModel::highlightedRegionsChanged, this, &OCRLayer::refresh);
    connect(&ocr, &OCRViewModel::isRegionSelectionModeChanged, this, &OCRLayer::refresh);
    connect(&viewModel, &EditorViewModel::isCropModeChanged, this, &OCRLayer::refresh);
    setVisible(false);
    refresh();
}

void OCRLayer::setPlacement(QSizeF displayedCanvasSize, double displayedBackdropPadding) {
    setPlacement(ocrLayerRect(displayedCanvasSize, displayedBackdropPadding));
}

void OCRLayer::setPlacement(const QRectF& area) {
    // The canvas calls this on every layout; the overlay is rebuilt only when its area moves.
    if (area == QRectF(pos(), size_)) {
        return;
    }
    prepareGeometryChange();
    setPos(area.topLeft());
    size_ = area.size();
    badge_->setPos(size_.width() - badgeMargin - badge_->boundingRect().width(), badgeMargin);
    if (isVisible()) {
        rebuild();
    }
}

void OCRLayer::refresh() {
    const bool present = isOCRLayerPresent(viewModel_);
    if (present && !isVisible()) {
        rebuild();
    } else if (!present && overlay_) {
        delete overlay_.data();
    }
    setVisible(present);
}

void OCRLayer::rebuild() {
    delete overlay_.data();
    OCRViewModel* ocr = &viewModel_.ocrVM();
    OCROverlayConfiguration configuration;
    configuration.viewModel = ocr;
    configuration.imageSize = viewModel_.canvasState().canvasSize;
    configuration.containerSize = size_;
    configuration.isAnnotationMode = viewModel_.isAnnotationMode();
    configuration.onRegionTapped = [ocr](int index) { ocr->copyResult(index); };
    configuration.onCopyAll = [ocr] { ocr->copyAllText(); };
    configuration.onShowResults = [ocr] { ocr->setShowResultsPanel(true); };
    configuration.onClear = [ocr] { ocr->clearResults(); };
    overlay_ = new OCROverlayView(std::move(configuration), this);
    // Below the badge.
    overlay_->setZValue(-1);
}

OCROverlayView* OCRLayer::overlay() const {
    return overlay_;
}

QRectF OCRLayer::boundingRect() const {
    return QRectF(QPointF(0, 0), size_);
}

void OCRLayer::paint(QPainter*, const QStyleOptionGraphicsItem*, QWidget*) {}

} // namespace lumadex
