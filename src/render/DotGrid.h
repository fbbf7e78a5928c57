#pragma once

#include <QColor>
#include <QPainter>
#include <QPointF>
#include <cstdint>

namespace lumadex {

// Paints a grid of equal antialiased dots (discs of `radius`, the first centred at `first`,
// `step` apart across and down, columns outer and rows inner) by painting one dot and laying
// copies of it on the image, instead of rasterising every dot. Only when each copy lands on
// whole pixels (a whole-pixel step) and the painter draws plainly on a premultiplied image (no
// transform, clip or opacity, source-over): the pixels are then those of painting each dot.
// Returns false, having painted nothing, otherwise.
bool stampDotGrid(QPainter& painter, const QColor& color, QPointF first, double step, double radius,
                  std::int64_t columns, std::int64_t rows);

} // namespace lumadex
