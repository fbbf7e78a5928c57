#include "editor/annotation-views/OverlayAnnotationCanvas.h"

#include "editor/annotation-editing/AnnotationViewModel.h"
#include "editor/annotation-views/OverlayAnnotationPainting.h"
#include "render/ImageFilters.h"

#include <QMouseEvent>
#include <QPainter>
#include <cmath>

namespace lumadex {

OverlayAnnotationCanvas::OverlayAnnotationCanvas(QImage image, QSizeF pointSize,
                                                 AnnotationViewModel& annotationVM, QWidget* parent)
    : QWidget(parent), image_(std::move(image)), pointSize_(pointSize), model_(&annotationVM) {
    setFixedSize(pointSize.toSize());
    const auto repaint = [this] { update(); };
    connect(model_, &AnnotationViewModel::annotationsChanged, this, repaint);
    connect(model_, &AnnotationViewModel::isDrawingChanged, this, repaint);
    connect(model_, &AnnotationViewModel::drawingStartPointChanged, this, repaint);
    connect(model_, &AnnotationViewModel::drawingEndPointChanged, this, repaint);
    connect(model_, &AnnotationViewModel::toolSettingsChanged, this, repaint);
    connect(model_, &AnnotationViewModel::currentToolChanged, this, repaint);
}

const QImage& OverlayAnnotationCanvas::blurredImage() const {
    if (blurred_.isNull() && !image_.isNull()) {
        const QSize size(std::max(1, static_cast<int>(std::ceil(pointSize_.width()))),
                         std::max(1, static_cast<int>(std::ceil(pointSize_.height()))));
        const QImage stretched = image_.convertToFormat(QImage::Format_ARGB32_Premultiplied)
                                     .scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        blurred_ = gaussianBlur(stretched, blurRadius, BlurEdge::transparent);
    }
    return blurred_;
}

void OverlayAnnotationCanvas::paintContent(QPainter& painter) const {
    const QRectF frame(QPointF(0, 0), pointSize_);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(frame, image_);
    if (model_ == nullptr) {
        return;
    }
    const std::vector<AnyAnnotation>& annotations = model_->annotations();
    for (const AnyAnnotation& annotation : annotations) {
        if (const auto* blur = annotation.as<BlurAnnotation>()) {
            painter.save();
            painter.setClipRect(blur->bounds.normalized());
            painter.drawImage(frame, blurredImage());
            painter.restore();
        }
    }
    for (const AnyAnnotation& annotation : annotations) {
        paintOverlayAnnotation(painter, annotation);
    }
    const auto& start = model_->drawingStartPoint();
    const auto& end = model_->drawingEndPoint();
    if (model_->isDrawing() && start && end) {
        const ToolSettings& settings = model_->toolSettings();
        paintOverlayDrawing(painter, model_->currentTool(), *start, *end, settings.color.color(),
                            lumadex::width(settings.strokeSize));
    }
}

QImage OverlayAnnotationCanvas::rendered() const {
    QImage image(pointSize_.toSize(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    paintContent(painter);
    return image;
}

void OverlayAnnotationCanvas::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    paintContent(painter);
}

void OverlayAnnotationCanvas::dragChanged(QPointF point) {
    if (model_ == nullptr) {
        return;
    }
    if (!model_->isDrawing()) {
        model_->startDrawing(point);
    }
    model_->continueDrawing(point);
}

void OverlayAnnotationCanvas::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        dragChanged(event->position());
    }
}

void OverlayAnnotationCanvas::mouseMoveEvent(QMouseEvent* event) {
    if (event->buttons().testFlag(Qt::LeftButton)) {
        dragChanged(event->position());
    }
}

void OverlayAnnotationCanvas::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && model_ != nullptr) {
        model_->finishDrawing();
    }
}

} // namespace lumadex
