#pragma once

#include <QImage>
#include <QSizeF>
#include <optional>

namespace lumadex {

// A new transparent premultiplied ARGB32 bitmap of `size` rounded to whole pixels (halves away
// from zero, at least 1 per side). Nothing when the size is not finite, exceeds the render limit
// or the memory cannot be had: every caller then fails its render instead of passing on an empty
// picture as if it were the finished one.
std::optional<QImage> makeRenderBitmap(QSizeF size);

// The same for a size already in whole pixels.
std::optional<QImage> makeRenderBitmap(QSize size);

} // namespace lumadex
