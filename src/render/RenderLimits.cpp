#include "render/RenderLimits.h"

#include <cmath>

namespace lumadex {

bool withinRenderLimit(std::int64_t width, std::int64_t height) {
    return width >= 1 && height >= 1 && width <= kMaxRenderPixels && height <= kMaxRenderPixels &&
           width * height <= kMaxRenderPixels;
}

std::expected<QSize, ExportError> renderPixelSize(QSizeF size) {
    const double w = size.width();
    const double h = size.height();
    const double limit = static_cast<double>(kMaxRenderPixels);
    if (!std::isfinite(w) || !std::isfinite(h) || w > limit || h > limit) {
        return std::unexpected(ExportError::renderingFailed());
    }
    const auto side = [](double v) { return std::max<std::int64_t>(1, std::llround(v)); };
    const std::int64_t pw = side(w);
    const std::int64_t ph = side(h);
    if (!withinRenderLimit(pw, ph)) {
        return std::unexpected(ExportError::renderingFailed());
    }
    return QSize(static_cast<int>(pw), static_cast<int>(ph));
}

} // namespace lumadex
