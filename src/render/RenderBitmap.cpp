#include "render/RenderBitmap.h"

#include "render/RenderLimits.h"

#include <cstdio>

namespace lumadex {

std::optional<QImage> makeRenderBitmap(QSize size) {
    if (!withinRenderLimit(size.width(), size.height())) {
        return std::nullopt;
    }
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull()) {
        std::fprintf(stderr, "[RenderBitmap] cannot allocate a %d x %d bitmap\n", size.width(),
                     size.height());
        return std::nullopt;
    }
    image.fill(Qt::transparent);
    return image;
}

std::optional<QImage> makeRenderBitmap(QSizeF size) {
    const auto pixels = renderPixelSize(size);
    if (!pixels) {
        return std::nullopt;
    }
    return makeRenderBitmap(*pixels);
}

} // namespace lumadex
