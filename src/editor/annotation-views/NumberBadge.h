#pragma once

#include <QColor>

#include <QPointF>
#include <QString>
#include <cstdint>

class QPainter;

namespace lumadex {

// The numbered marker's disc and digits, shared by the placed marker, its editor and the
// preview shown while the number tool places one.

// The digits' size on a disc of diameter `size`: 0.55 × size, then × 0.85 for two characters
// and × 0.7 for three or more (a minus sign counts).
double numberFontSize(double size, std::int64_t number);

// The size the digits are drawn at: numberFontSize, shrunk (down to half) when the digits would
// be wider than the disc, never broken over two lines.
double fittedNumberFontSize(double size, std::int64_t number);

// The width of `number`'s digits in the bold badge font at `fontSize`.
double numberTextWidth(std::int64_t number, double fontSize);

// A disc of diameter `size` in `color` centred on `center` with `number` on it in white bold
// at `fontSize`, on one line.
void paintNumberBadge(QPainter& painter, QPointF center, double size, const QColor& color,
                      std::int64_t number, double fontSize);

} // namespace lumadex
