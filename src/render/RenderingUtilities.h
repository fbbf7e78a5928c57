#pragma once

#include <QImage>
#include <QPainter>
#include <QRectF>

namespace lumadex {

// Whether an image shows anything: samples a grid of about 24 x 24 pixels (every width / 24th
// column, every height / 24th row, from the top-left one) and answers true as soon as one has an
// alpha above 8. An image without an alpha channel always counts as visible; a null one never.
bool hasVisiblePixels(const QImage& image);

// Draws the image at its own size, centred on the rectangle's centre and turned by `radians`
// (clockwise as seen) about it; the rectangle gives only the centre.
void drawRotatedImage(QPainter& painter, const QImage& image, const QRectF& rect, double radians);

} // namespace lumadex
