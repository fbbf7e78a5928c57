#pragma once

#include "model/CanvasState.h"

#include <QSizeF>

namespace lumadex {

// The canvas that holds an image of `imageSize` at the aspect ratio: the image's size widened or
// heightened to the ratio (a tie takes (h x r, h)); the image's own size for "Auto" or a ratio
// that is zero, negative or endless.
QSizeF canvasSizeFor(QSizeF imageSize, const AspectRatio& aspectRatio);

} // namespace lumadex
