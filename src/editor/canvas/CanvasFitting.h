#pragma once

#include <QSizeF>

namespace lumadex {

// The canvas's fitted size and the sizes it was last fitted for. The canvas view feeds it the
// container and canvas sizes and the annotation gesture flags; it decides when to fit again.
class CanvasFitting {
public:
    // The displayed size of the canvas content; 400 x 300 until the first fit.
    QSizeF stableScaledCanvasSize() const { return stableScaledCanvasSize_; }
    QSizeF lastContainerSize() const { return lastContainerSize_; }
    QSizeF lastCanvasSize() const { return lastCanvasSize_; }

    // Fits the canvas into the container unconditionally. A canvas without a positive size shows
    // at the fallback size and leaves the remembered sizes as they are.
    void refitCanvas(QSizeF containerSize, QSizeF canvasSize);

    // Fits again when the container moved by more than a point or the canvas size changed, but
    // never while an annotation is moved or resized through a control point: the canvas must not
    // rescale under the pointer. Returns whether it fitted.
    bool refitCanvasIfNeeded(QSizeF containerSize, QSizeF canvasSize, bool isDraggingAnnotation,
                             bool isResizingViaControlPoint);

private:
    QSizeF stableScaledCanvasSize_{400, 300};
    QSizeF lastContainerSize_{0, 0};
    QSizeF lastCanvasSize_{0, 0};
};

} // namespace lumadex
