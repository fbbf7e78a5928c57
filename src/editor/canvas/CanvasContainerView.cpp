#include "editor/canvas/CanvasContainerView.h"

#include "editor/canvas/CanvasEyedropper.h"
#include "editor/canvas/CanvasView.h"

#include <QPainter>
#include <QResizeEvent>

namespace lumadex {

CanvasContainerView::CanvasContainerView(std::shared_ptr<EditorViewModel> viewModel,
                                         std::shared_ptr<FrameViewRenderer> frameRenderer,
                                         QWidget* parent)
    : QWidget(parent),
      canvas_(new CanvasView(std::move(viewModel), QSizeF(size()), std::move(frameRenderer), this)),
      eyedropper_(new CanvasEyedropper(*canvas_, *this)) {
    setObjectName(QStringLiteral("editor.canvasContainer"));
    canvas_->setGeometry(rect());
}

void CanvasContainerView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QColor background = palette().color(QPalette::Base);
    background.setAlphaF(0.5F);
    painter.fillRect(rect(), background);
}

void CanvasContainerView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    canvas_->setGeometry(rect());
    canvas_->setContainerSize(QSizeF(event->size()));
}

} // namespace lumadex
