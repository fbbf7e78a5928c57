#include "editor/window/EditorView.h"

#include "editor/annotation-editing/AnnotationKeyboardHandler.h"
#include "editor/core/EditorViewModel.h"

#include <QPainter>
#include <QWindow>

namespace lumadex {

EditorView::EditorView(std::shared_ptr<EditorViewModel> viewModel, QWidget* parent)
    : QWidget(parent), viewModel_(std::move(viewModel)) {
    setObjectName(QStringLiteral("editorView"));
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QColor(30, 30, 30));
    setPalette(palette);
    connect(viewModel_.get(), &EditorViewModel::screenshotChanged, this,
            qOverload<>(&QWidget::update));
    connect(viewModel_.get(), &EditorViewModel::isProcessingCaptureChanged, this,
            qOverload<>(&QWidget::update));
}

void EditorView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QImage& image = viewModel_->screenshot();
    if (viewModel_->isProcessingCapture() || image.isNull()) {
        painter.setPen(Qt::lightGray);
        painter.drawText(rect(), Qt::AlignCenter,
                         viewModel_->isProcessingCapture() ? tr("Processing capture...")
                                                           : QString());
        return;
    }
    QSizeF size = image.deviceIndependentSize();
    if (size.width() > width() || size.height() > height()) {
        size.scale(QSizeF(this->size()), Qt::KeepAspectRatio);
    }
    painter.setRenderHint(QPainter::SmoothPixmapTransform, size != image.deviceIndependentSize());
    painter.drawImage(QRectF(QPointF(0, 0), size), image);
}

void EditorView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (keyboardHandler_ == nullptr) {
        keyboardHandler_ = new AnnotationKeyboardHandler(this);
    }
    // The window's native handle exists once the window is shown.
    if (QWindow* handle = window()->windowHandle()) {
        keyboardHandler_->startMonitoring(handle, viewModel_);
    }
}

void EditorView::hideEvent(QHideEvent* event) {
    if (keyboardHandler_ != nullptr) {
        keyboardHandler_->stopMonitoring();
    }
    QWidget::hideEvent(event);
}

} // namespace lumadex
