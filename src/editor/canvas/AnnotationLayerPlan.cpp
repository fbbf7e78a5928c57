#include "editor/canvas/AnnotationLayerPlan.h"

#include "model/geometry.h"

#include <algorithm>
#include <array>

namespace lumadex::annotationlayer {

std::vector<AnnotationLayerEntry> plan(const std::vector<AnyAnnotation>& annotations,
                                       const AnnotationLayerInputs& inputs) {
    const bool culling = annotations.size() >= kCullingThreshold;
    const QRectF near = inputs.visibleRect.adjusted(-kCullingMargin, -kCullingMargin,
                                                    kCullingMargin, kCullingMargin);
    const bool simplified = inputs.zoom < kSimplifiedZoom;
    std::vector<AnnotationLayerEntry> entries;
    entries.reserve(annotations.size());
    for (const AnyAnnotation& annotation : annotations) {
        AnnotationLayerEntry entry{annotation.id()};
        const bool focused = inputs.selectedId && *inputs.selectedId == entry.id;
        entry.isSelected = focused && inputs.isAnnotationMode;
        QRectF bounds = annotation.bounds();
        if (annotation.as<BlurAnnotation>() && inputs.screenshotOnCanvas) {
            bounds = inputs.screenshotOnCanvas->mapRect(bounds).value_or(bounds);
        }
        const bool kept = !culling || inputs.multiSelection.contains(entry.id) ||
                          geometry::intersects(bounds, near);
        if (!kept) {
            entry.isSelected = false;
        } else if (annotation.as<BlurAnnotation>()) {
            entry.presentation = inputs.hasScreenshotRect ? AnnotationPresentation::blurFrame
                                                          : AnnotationPresentation::none;
        } else if (simplified && !focused) {
            entry.presentation = AnnotationPresentation::plain;
            entry.isSelected = false;
        } else if (annotation.as<EmojiAnnotation>()) {
            entry.presentation = AnnotationPresentation::emoji;
            entry.isSelected = false; // an emoji shows no selection on the canvas
        } else {
            entry.presentation = AnnotationPresentation::interactive;
        }
        if (entry.presentation == AnnotationPresentation::none) {
            entry.isSelected = false;
        }
        entries.push_back(entry);
    }
    return entries;
}

QRectF visibleCanvasRect(const QTransform& contentToViewport, QSizeF viewportSize,
                         double canvasUnitsPerPoint) {
    bool invertible = false;
    const QTransform back = contentToViewport.inverted(&invertible);
    if (!invertible) {
        return {};
    }
    const std::array<QPointF, 4> corners{QPointF(0, 0), QPointF(viewportSize.width(), 0),
                                         QPointF(0, viewportSize.height()),
                                         QPointF(viewportSize.width(), viewportSize.height())};
    QPointF low(std::numeric_limits<double>::max(), std::numeric_limits<double>::max());
    QPointF high(std::numeric_limits<double>::lowest(), std::numeric_limits<double>::lowest());
    for (QPointF corner : corners) {
        const QPointF p = back.map(corner) * canvasUnitsPerPoint;
        low = QPointF(std::min(low.x(), p.x()), std::min(low.y(), p.y()));
        high = QPointF(std::max(high.x(), p.x()), std::max(high.y(), p.y()));
    }
    return QRectF(low, high);
}

std::vector<std::size_t> simplifiedBrushIndices(std::size_t count) {
    if (count == 0) {
        return {};
    }
    std::vector<std::size_t> indices{0};
    for (std::size_t i = 1; i < count; i += 3) {
        indices.push_back(i);
    }
    indices.push_back(count - 1);
    return indices;
}

QPainterPath simplifiedBrushPath(const std::vector<QPointF>& points) {
    QPainterPath path;
    const std::vector<std::size_t> indices = simplifiedBrushIndices(points.size());
    for (std::size_t k = 0; k < indices.size(); ++k) {
        if (k == 0) {
            path.moveTo(points[indices[k]]);
        } else {
            path.lineTo(points[indices[k]]);
        }
    }
    return path;
}

QPainterPath linePath(QPointF start, QPointF end) {
    QPainterPath path(start);
    path.lineTo(end);
    return path;
}

} // namespace lumadex::annotationlayer
