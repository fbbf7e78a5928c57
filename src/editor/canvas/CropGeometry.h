#pragma once

#include "editor/canvas/CropHandle.h"

#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <optional>

namespace lumadex {

// The crop overlay's rules, apart from any widget. Two spaces meet here: image space (points of
// the screenshot, origin top-left, y down), where the crop rectangle is held, and display space
// (the overlay's own points), where `imageDisplayRect` says where the whole image is drawn.
struct CropGeometry {
    static constexpr double handleSize = 14;  // side of a handle's white square, display points
    static constexpr double minCropSize = 50; // smallest crop width and height, image points

    QRectF imageDisplayRect; // D
    QSizeF imageSize;        // S

    // The crop rectangle in display space; the all-zero rectangle while either the image or its
    // display rectangle is empty.
    QRectF cropDisplayRect(const QRectF& cropRect) const;
    // A drag's translation in display points carried into image points (unscaled when either
    // size is empty).
    QPointF toImage(QPointF displayTranslation) const;

    // Standardised, at least minCropSize on each side (the minimum wins over the image size) and
    // pushed inside the image.
    QRectF clampToImage(const QRectF& rect) const;
    // `start` with `handle` moved by `translation` (image points): the opposite side stays, an
    // edge handle moves one side only. With a ratio the corners follow the width, top and bottom
    // the height (the width grows about the centre line) and left and right the width (the
    // height grows about the middle line). The result is clamped to the image.
    QRectF resizeCrop(CropHandle handle, const QRectF& start, QPointF translation,
                      std::optional<double> lockedRatio) const;
    // `start` moved by `translation` and stopped at the image's edges; the size never changes.
    QRectF moveCrop(const QRectF& start, QPointF translation) const;
    // The whole image.
    QRectF wholeImage() const { return {QPointF(0, 0), imageSize}; }
};

// The ratio a rectangle stores: width / height, the width alone below a height of 1, and never
// below 0.001.
double cropRatio(const QRectF& rect);
// "%.2f:1" of width / height; "1.00:1" for a zero height.
QString cropRatioText(const QRectF& rect);
// "1280 x 720  |  1.78:1": the size rounded half away from zero, then the ratio.
QString cropSizeLabelText(const QRectF& rect);

// Centres of the overlay's labels and bars, in display points. C is the crop display rectangle,
// D the image display rectangle, areaHeight the overlay's height.
QPointF sizeLabelCentre(const QRectF& imageDisplayRect, const QRectF& cropDisplayRect);
QPointF hintBarCentre(const QRectF& imageDisplayRect);
// Below the image when it fits 16 points above the overlay's bottom, else above the image.
QPointF buttonBarCentre(const QRectF& imageDisplayRect, double areaHeight);

} // namespace lumadex
