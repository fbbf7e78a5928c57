#pragma once

#include "model/CodableColor.h"

class QPainter;
class QRectF;

namespace lumadex {

// Solid swatches: selected when red, green and blue each differ by less than 0.01 (alpha
// ignored). A component that is not a number matches nothing.
bool solidColorsMatch(const CodableColor& a, const CodableColor& b);
// Pattern swatches: red, green, blue and alpha each within less than 0.05.
bool patternColorsMatch(const CodableColor& a, const CodableColor& b);
// A checkmark on this colour is black: 0.299 R + 0.587 G + 0.114 B above 0.5 (alpha ignored).
// A colour that cannot be read counts as light.
bool isLightColor(const CodableColor& color);

// 4 × 4 squares, white where row + column is even and grey at 0.3 elsewhere, the top-left one
// white; shows the translucency of the colour drawn over it.
void paintCheckerboard(QPainter& painter, const QRectF& area);

} // namespace lumadex
