#include "editor/canvas/CanvasGeometry.h"

#include <algorithm>
#include <cmath>

namespace lumadex::canvasgeometry {

QSizeF fittedSize(QSizeF canvasSize, QSizeF containerSize) {
    const double cw = canvasSize.width();
    const double ch = canvasSize.height();
    if (!(cw > 0) || !(ch > 0)) {
        return kFallbackSize;
    }
    const double s = std::min({(containerSize.width() - 2 * kCanvasPadding) / cw,
                               (containerSize.height() - 2 * kCanvasPadding) / ch, 1.0});
    const double scale = std::isfinite(s) ? std::max(s, kMinimumFitScale) : kMinimumFitScale;
    return {cw * scale, ch * scale};
}

bool containerChanged(QSizeF containerSize, QSizeF lastContainerSize) {
    return std::abs(containerSize.width() - lastContainerSize.width()) > 1 ||
           std::abs(containerSize.height() - lastContainerSize.height()) > 1;
}

double canvasUnitsPerPoint(QSizeF canvasSize, QSizeF displayedSize) {
    return displayedSize.width() > 0 ? canvasSize.width() / displayedSize.width() : 1.0;
}

double clampedPadding(double padding) {
    return std::isnan(padding) ? 100 : std::clamp(padding, 0.0, 100.0);
}

std::optional<CanvasRenderGeometry> renderGeometry(const CanvasInputs& inputs) {
    if (!inputs.imageSize) {
        return std::nullopt;
    }
    CanvasRenderGeometry geometry;
    geometry.referenceCanvasSize = inputs.canvasSize;
    geometry.targetSize = inputs.displayedSize;
    geometry.imageSize = *inputs.imageSize;
    geometry.padding = clampedPadding(inputs.padding);
    geometry.frameStyle = inputs.frameStyle;
    geometry.frameScale = inputs.frameScale;
    if (!geometry.isValid()) {
        return std::nullopt;
    }
    return geometry;
}

double displayScale(const std::optional<CanvasRenderGeometry>& geometry) {
    if (!geometry) {
        return 1;
    }
    return (geometry->targetSize.width() / geometry->referenceCanvasSize.width() +
            geometry->targetSize.height() / geometry->referenceCanvasSize.height()) /
           2;
}

QRectF screenshotRect(const std::optional<CanvasRenderGeometry>& geometry) {
    return geometry ? geometry->screenshotRect() : QRectF();
}

std::optional<CanvasToImageMapping> canvasToImageMapping(const CanvasInputs& inputs) {
    if (!inputs.imageSize) {
        return std::nullopt;
    }
    const double k = canvasUnitsPerPoint(inputs.canvasSize, inputs.displayedSize);
    const QRectF r = screenshotRect(renderGeometry(inputs));
    const CanvasToImageMapping mapping{*inputs.imageSize,
                                       QRectF(r.x() * k, r.y() * k, r.width() * k, r.height() * k)};
    if (!mapping.isValid()) {
        return std::nullopt;
    }
    return mapping;
}

CanvasToImageMapping canvasInScreenshot(const CanvasToImageMapping& screenshotOnCanvas,
                                        QSizeF canvasSize) {
    // imageRectToCanvas carries a rectangle of canvas units into screenshot points.
    return {canvasSize, screenshotOnCanvas.imageRectToCanvas(QRectF(QPointF(), canvasSize))};
}

double displayedBackdropPadding(const CanvasInputs& inputs) {
    if (const auto geometry = renderGeometry(inputs)) {
        return geometry->scaledPadding().x();
    }
    const double padding = std::isnan(inputs.padding) ? 0 : std::clamp(inputs.padding, 0.0, 100.0);
    return padding / canvasUnitsPerPoint(inputs.canvasSize, inputs.displayedSize);
}

QColor screenshotShadowColor(const MockupSettings& mockup) {
    if (!mockup.shadowEnabled) {
        return Qt::transparent;
    }
    QColor color(Qt::black);
    color.setAlphaF(static_cast<float>(shadowOpacity(mockup.shadowIntensity)));
    return color;
}

double screenshotShadowRadius(const MockupSettings& mockup, double displayScale) {
    return mockup.shadowEnabled ? shadowRadius(mockup.shadowIntensity) * displayScale : 0;
}

QPointF screenshotShadowOffset(const MockupSettings& mockup, double displayScale) {
    return mockup.shadowEnabled ? shadowOffset(mockup.lightSource) * displayScale : QPointF();
}

double screenshotClipRadius(double cornerRadius, double displayScale) {
    if (std::isnan(cornerRadius)) {
        return 0;
    }
    return std::max(0.0, std::min(cornerRadius, 48.0) - 4) * displayScale;
}

ImageTransform displayedTransform(const ImageTransform& stored) {
    const bool finite = std::isfinite(stored.scale) && std::isfinite(stored.rotation) &&
                        std::isfinite(stored.offset.width()) &&
                        std::isfinite(stored.offset.height());
    return finite ? stored : ImageTransform{};
}

} // namespace lumadex::canvasgeometry
