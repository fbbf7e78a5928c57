#include "editor/frames-themes/WindowFrameRenderer.h"

#include "editor/frames-themes/FramePainter.h"
#include "render/BlurEffectRenderer.h"
#include "render/FrameViewPicture.h"

namespace lumadex {

std::optional<QImage> WindowFrameRenderer::render(const FrameView& view) {
    if (view.frameStyle == FrameStyle::none) {
        return std::nullopt;
    }
    const double bar = frames::chromeHeight(view.frameStyle, frames::BarFit::reserved) * view.scale;
    return frameview::paintedPicture(view, bar, [&view](QPainter& painter, const QRectF& content) {
        const frames::FrameBox box =
            frames::frameBox(view.frameStyle, view.scale, content.size(), frames::BarFit::reserved);
        frames::paintFrame(
            painter, view.frameStyle, box, chrome::systemColors(view.colorScheme),
            [&view](QPainter& p, const QRectF& area) { frameview::paintContent(p, view, area); });
    });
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
