#pragma once

#include "model/MockupSettings.h"

#include <QPointF>
#include <QRectF>
#include <QSizeF>

namespace lumadex {

// Where a styled screenshot lands in one rendering: the canvas the edit was made on, the canvas
// being drawn now, the screenshot's aspect ratio, the padding and the window chrome. The editor
// preview, every export and the annotation painters share it, so an annotation lands on the same
// pixels everywhere. Built on the stack for one rendering; all operations are pure.
struct CanvasRenderGeometry {
    QSizeF referenceCanvasSize; // editor-canvas points
    QSizeF targetSize;          // output pixels or preview points
    QSizeF imageSize;           // the screenshot's size, for its aspect ratio
    double padding = 0;         // editor-canvas points, read as 0 to 100
    FrameStyle frameStyle = FrameStyle::none;
    double frameScale = 1;

    // All six size components finite and greater than zero.
    bool isValid() const;
    // The padding in target units per axis; unscaled when the geometry is not valid.
    QPointF scaledPadding() const;
    // Where the screenshot is drawn: below the title bar, inside the padding, aspect-fitted and
    // centred. The zero rectangle when not valid or when no room is left.
    QRectF screenshotRect() const;
    // A rectangle in reference-canvas coordinates mapped into target coordinates (linear over
    // the whole canvas; the identity, standardised, when not valid).
    QRectF convertRect(const QRectF& rect) const;
};

} // namespace lumadex
