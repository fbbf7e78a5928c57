#pragma once

#include <QRectF>
#include <QSizeF>
#include <optional>

namespace lumadex {

// An editor canvas and the rectangle where it lands in a target image or view: the whole canvas
// of `canvasSize` covers `imageRect`, so a canvas point c lies at
// imageRect.topLeft + c × imageRect.size / canvasSize. The renderer maps annotations and blur
// regions into its target with it; the annotation layer compares blur regions (stored in image
// points) with the other annotations (in canvas points) through it.
struct CanvasToImageMapping {
    QSizeF canvasSize;
    QRectF imageRect;

    // Finite positive canvas size; image rectangle with a finite origin and finite positive size.
    bool isValid() const;
    // The rectangle in target coordinates, not clamped to the image; nothing when not valid.
    std::optional<QRectF> mapRect(const QRectF& rect) const;
    // A canvas rectangle in image coordinates (standardised); unmapped when not valid, as both
    // spaces are then taken to be the same.
    QRectF canvasRectToImage(const QRectF& rect) const;
    // An image rectangle as it lies on the canvas (standardised); unmapped when not valid.
    QRectF imageRectToCanvas(const QRectF& rect) const;

    bool operator==(const CanvasToImageMapping& other) const;
};

} // namespace lumadex
