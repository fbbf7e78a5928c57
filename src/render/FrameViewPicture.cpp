#include "render/FrameViewPicture.h"

#include "render/FramedScreenshot.h"
#include "render/RenderBitmap.h"
#include "render/RenderLimits.h"

#include <algorithm>
#include <cmath>

namespace lumadex::frameview {

QRectF contentRect(const FrameView& view, double barHeight) {
    return {0, barHeight, view.contentWidth.value_or(view.contentSize.width()),
            view.contentSize.height()};
}

std::optional<QImage>
paintedPicture(const FrameView& view, double barHeight,
               const std::function<void(QPainter& painter, const QRectF& content)>& paint) {
    const QRectF content = contentRect(view, barHeight);
    if (!(view.scale > 0) || !std::isfinite(view.scale) || !(content.width() > 0) ||
        !(content.height() > 0)) {
        return std::nullopt;
    }
    const double pad = std::max(0.0, view.trailingPadding);
    const double bottom = std::max(0.0, view.bottomPadding);
    const QSizeF size(content.width() + pad, content.bottom() + bottom);
    std::optional<QImage> picture;
    if (view.bitmaps) {
        if (const auto pixels = renderPixelSize(size)) {
            picture = view.bitmaps(*pixels);
        }
        if (picture) {
            picture->fill(Qt::transparent); // it holds earlier pictures
        }
    }
    if (!picture) {
        picture = makeRenderBitmap(size);
    }
    if (!picture) {
        return std::nullopt;
    }
    QPainter painter(&*picture);
    if (!painter.isActive()) {
        return std::nullopt;
    }
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    paint(painter, content);
    painter.end();
    return picture;
}

void paintContent(QPainter& painter, const FrameView& view, const QRectF& area) {
    if (view.content.isNull()) {
        painter.save();
        painter.setCompositionMode(QPainter::CompositionMode_Clear);
        painter.fillRect(area, Qt::transparent);
        painter.restore();
    } else {
        painter.drawImage(framing::fittedRect(QSizeF(view.content.size()), area), view.content);
    }
}

} // namespace lumadex::frameview
