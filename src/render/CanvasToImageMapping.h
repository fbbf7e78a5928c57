#pragma once

#include <QRectF>
#include <QSizeF>
#include <optional>

namespace lumadex {

// An editor canvas and the rectangle where it lands in a target image or view. Maps rectangles
// given in canvas coordinates (annotations, blur regions) into target coordinates.
struct CanvasToImageMapping {
    QSizeF canvasSize;
    QRectF imageRect;

    // Finite positive canvas size; image rectangle with a finite origin and finite positive size.
    bool isValid() const;
    // The rectangle in target coordinates, not clamped to the image; nothing when not valid.
    std::optional<QRectF> mapRect(const QRectF& rect) const;
};

} // namespace lumadex
