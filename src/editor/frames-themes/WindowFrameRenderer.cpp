#include "editor/frames-themes/WindowFrameRenderer.h"

#include "editor/frames-themes/FramePainter.h"
#include "render/BlurEffectRenderer.h"
#include "render/FramedScreenshot.h"
#include "render/RenderBitmap.h"

#include <cmath>

namespace lumadex {

std::optional<QImage> WindowFrameRenderer::render(const FrameView& view) {
    const double k = view.scale;
    const double width = view.contentWidth.value_or(view.contentSize.width());
    const double height = view.contentSize.height();
    if (view.frameStyle == FrameStyle::none || !(k > 0) || !std::isfinite(k) || !(width > 0) ||
        !(height > 0)) {
        return std::nullopt;
    }
    const frames::FrameBox box =
        frames::frameBox(view.frameStyle, k, QSizeF(width, height), frames::BarFit::reserved);
    const double pad = std::max(0.0, view.trailingPadding);
    const double bottom = std::max(0.0, view.bottomPadding);
    std::optional<QImage> picture =
        makeRenderBitmap(QSizeF(width + pad, box.window.height() + bottom));
    if (!picture) {
        return std::nullopt;
    }
    QPainter painter(&*picture);
    if (!painter.isActive()) {
        return std::nullopt;
    }
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    frames::paintFrame(painter, view.frameStyle, box, chrome::systemColors(view.colorScheme),
                       [&view](QPainter& p, const QRectF& content) {
                           if (view.content.isNull()) {
                               p.setCompositionMode(QPainter::CompositionMode_Clear);
                               p.fillRect(content, Qt::transparent);
                               p.setCompositionMode(QPainter::CompositionMode_SourceOver);
                           } else {
                               p.drawImage(
                                   framing::fittedRect(QSizeF(view.content.size()), content),
                                   view.content);
                           }
                       });
    painter.end();
    return picture;
}

std::shared_ptr<FrameViewRenderer> makeWindowFrameRenderer() {
    return std::make_shared<WindowFrameRenderer>();
}

} // namespace lumadex

namespace lumadex {

std::shared_ptr<ImageRendererService> makeFramedImageRenderer() {
    auto renderer = ImageRendererService::create(BlurEffectRenderer::shared());
    renderer->setFrameViewRenderer(makeWindowFrameRenderer());
    return renderer;
}

} // namespace lumadex
