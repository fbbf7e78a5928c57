#pragma once

#include "render/ExportError.h"

#include <QSize>
#include <QSizeF>
#include <cstdint>
#include <expected>

namespace lumadex {

// The largest bitmap the renderer makes or encodes: 2^28 pixels (1 GiB at 4 bytes a pixel).
// Anything larger fails with renderingFailed before a byte is allocated.
inline constexpr std::int64_t kMaxRenderPixels = std::int64_t{1} << 28;

// The pixel size of a bitmap of `size`: each side rounded half away from zero and at least 1.
// renderingFailed for a non-finite size or one above kMaxRenderPixels.
std::expected<QSize, ExportError> renderPixelSize(QSizeF size);

// Whether a bitmap of this many pixels may be made.
bool withinRenderLimit(std::int64_t width, std::int64_t height);

} // namespace lumadex
