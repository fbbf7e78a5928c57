#pragma once

#include <QPointF>
#include <QRectF>
#include <QSizeF>

namespace lumadex {

// Where the editor canvas lands in the screenshot's image space: the whole canvas of
// `canvasSize` points covers `imageRect` in image points, so a canvas point c lies at
// imageRect.topLeft + c × imageRect.size / canvasSize. Blur regions are stored in image points
// while every other annotation is in canvas points; the annotation layer uses this to compare
// them in one space. A mapping that is not valid maps nothing: both spaces are then the same.
struct CanvasImageMapping {
    QSizeF canvasSize;
    QRectF imageRect;

    // Finite positive canvas size; image rectangle with a finite origin and finite positive size.
    bool isValid() const;
    // A rectangle in image points as it lies on the canvas (standardised).
    QRectF imageRectToCanvas(const QRectF& rect) const;
    // A rectangle on the canvas in image points (standardised).
    QRectF canvasRectToImage(const QRectF& rect) const;

    bool operator==(const CanvasImageMapping& other) const;
};

} // namespace lumadex
