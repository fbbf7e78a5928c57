#pragma once

#include "ocr/OCRResult.h"
#include "ocr/engine/OCREngine.h"

#include <QSize>

namespace lumadex {

// A pixel box of an image of `size` in fractions of the image, origin at the lower-left corner.
QRectF normalisedBox(const PixelBox& box, QSize size);

// One line of the recogniser as an OCRResult: the text untouched, the box normalised, the
// confidence as a fraction (not clamped), and the symbols' boxes for boxing parts of the line.
OCRResult toOCRResult(const OCREngineLine& line, QSize size);

} // namespace lumadex
