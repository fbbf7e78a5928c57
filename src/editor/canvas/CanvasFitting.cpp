#include "editor/canvas/CanvasFitting.h"

#include "editor/canvas/CanvasGeometry.h"

namespace lumadex {

void CanvasFitting::refitCanvas(QSizeF containerSize, QSizeF canvasSize) {
    stableScaledCanvasSize_ = canvasgeometry::fittedSize(canvasSize, containerSize);
    if (canvasSize.width() > 0 && canvasSize.height() > 0) {
        lastContainerSize_ = containerSize;
        lastCanvasSize_ = canvasSize;
    }
}

bool CanvasFitting::refitCanvasIfNeeded(QSizeF containerSize, QSizeF canvasSize,
                                        bool isDraggingAnnotation, bool isResizingViaControlPoint) {
    if (isDraggingAnnotation || isResizingViaControlPoint) {
        return false;
    }
    const bool canvasChanged = canvasSize.width() != lastCanvasSize_.width() ||
                               canvasSize.height() != lastCanvasSize_.height();
    if (!canvasgeometry::containerChanged(containerSize, lastContainerSize_) && !canvasChanged) {
        return false;
    }
    refitCanvas(containerSize, canvasSize);
    return true;
}

} // namespace lumadex
