#include "editor/window/CanvasAreaView.h"

#include "editor/annotation-toolbar/FloatingAnnotationPanel.h"
#include "editor/core/EditorViewModel.h"
#include "editor/window/CanvasAreaGeometry.h"

#include <QEvent>
#include <QPainter>
#include <QVBoxLayout>

namespace lumadex {

CanvasAreaView::CanvasAreaView(EditorViewModel& viewModel, const EditorViewParts& parts,
                               QWidget* parent)
    : QWidget(parent), viewModel_(viewModel) {
    setObjectName(QStringLiteral("editor.canvasArea"));
    canvas_ = parts.canvas ? parts.canvas(viewModel_) : new ScreenshotPreview(viewModel_);
    canvas_->setParent(this);

    panelStack_ = new QWidget(this);
    panelStack_->setObjectName(QStringLiteral("editor.floatingPanels"));
    auto* stack = new QVBoxLayout(panelStack_);
    stack->setContentsMargins(0, canvas_area::panelTopPadding, 0, 0);
    stack->setSpacing(canvas_area::panelSpacing);
    stack->setSizeConstraint(QLayout::SetFixedSize);
    if (parts.annotationPanel) {
        annotationPanel_ =
            parts.annotationPanel(viewModel_, [&viewModel] { viewModel.exitAnnotationMode(); });
        stack->addWidget(annotationPanel_, 0, Qt::AlignHCenter);
    }
    if (parts.colorPickerPanel) {
        colorPickerPanel_ = parts.colorPickerPanel(viewModel_);
        stack->addWidget(colorPickerPanel_, 0, Qt::AlignHCenter);
    }
    panelStack_->installEventFilter(this);

    // The three hooks that return the spacer to 0.
    const auto closeWhenNoModeIsOn = [this] {
        updatePanels();
        if (!viewModel_.isAnnotationMode() && !showsColorPicker()) {
            setFloatingPanelsHeight(0);
        }
    };
    connect(&viewModel_, &EditorViewModel::isAnnotationModeChanged, this, closeWhenNoModeIsOn);
    connect(&viewModel_.colorPickerVM(), &ColorPickerViewModel::isColorPickingModeChanged, this,
            closeWhenNoModeIsOn);
    connect(&viewModel_, &EditorViewModel::isAnnotationPanelPresentationDeferredChanged, this,
            [this] {
                updatePanels();
                if (viewModel_.isAnnotationPanelPresentationDeferred() && !showsColorPicker()) {
                    setFloatingPanelsHeight(0);
                }
            });
    connect(&viewModel_, &EditorViewModel::canvasStateChanged, this, &CanvasAreaView::arrange);
    updatePanels();
}

bool CanvasAreaView::showsAnnotationPanel() const {
    return viewModel_.isAnnotationMode() && !viewModel_.isAnnotationPanelPresentationDeferred();
}

bool CanvasAreaView::showsColorPicker() const {
    return viewModel_.colorPickerVM().isColorPickingMode();
}

void CanvasAreaView::updatePanels() {
    if (annotationPanel_) {
        annotationPanel_->setVisible(showsAnnotationPanel());
    }
    if (colorPickerPanel_) {
        colorPickerPanel_->setVisible(showsColorPicker());
    }
    const bool shown =
        (showsAnnotationPanel() && annotationPanel_) || (showsColorPicker() && colorPickerPanel_);
    panelStack_->setVisible(shown);
    arrange();
}

void CanvasAreaView::setFloatingPanelsHeight(double height) {
    if (floatingPanelsHeight_ == height) {
        return;
    }
    floatingPanelsHeight_ = height;
    arrange();
}

void CanvasAreaView::arrange() {
    const double panelWidth = canvas_area::annotationPanelWidth(
        QSizeF(size()), floatingPanelsHeight_, viewModel_.canvasState().canvasSize);
    if (auto* floating = dynamic_cast<FloatingAnnotationPanel*>(annotationPanel_.data())) {
        // The toolbar scrolls its row within the width and shows the fade past it.
        floating->setMaxWidth(panelWidth);
    } else if (annotationPanel_) {
        annotationPanel_->setMaximumWidth(static_cast<int>(panelWidth));
    }
    const int spacer = static_cast<int>(floatingPanelsHeight_);
    canvas_->setGeometry(0, spacer, width(), std::max(height() - spacer, 0));
    if (panelStack_->isVisibleTo(this)) {
        const QSize stackSize = panelStack_->sizeHint().boundedTo(QSize(width(), QWIDGETSIZE_MAX));
        panelStack_->setGeometry((width() - stackSize.width()) / 2, 0, stackSize.width(),
                                 stackSize.height());
        panelStack_->raise();
    }
}

void CanvasAreaView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    arrange();
}

bool CanvasAreaView::eventFilter(QObject* watched, QEvent* event) {
    // The stack's measured height, each time its layout settles while it is shown.
    if (watched == panelStack_ &&
        (event->type() == QEvent::Resize || event->type() == QEvent::LayoutRequest) &&
        panelStack_->isVisibleTo(this)) {
        panelStack_->adjustSize();
        setFloatingPanelsHeight(panelStack_->sizeHint().height());
    }
    return QWidget::eventFilter(watched, event);
}

ScreenshotPreview::ScreenshotPreview(EditorViewModel& viewModel, QWidget* parent)
    : QWidget(parent), viewModel_(viewModel) {
    setObjectName(QStringLiteral("editor.screenshotPreview"));
    connect(&viewModel_, &EditorViewModel::screenshotChanged, this, qOverload<>(&QWidget::update));
    connect(&viewModel_, &EditorViewModel::isProcessingCaptureChanged, this,
            qOverload<>(&QWidget::update));
}

void ScreenshotPreview::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QImage& image = viewModel_.screenshot();
    if (viewModel_.isProcessingCapture() || image.isNull()) {
        painter.setPen(Qt::lightGray);
        painter.drawText(rect(), Qt::AlignCenter,
                         viewModel_.isProcessingCapture() ? tr("Processing capture...")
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

} // namespace lumadex
