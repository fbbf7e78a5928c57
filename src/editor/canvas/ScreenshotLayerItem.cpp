#include "editor/canvas/ScreenshotLayerItem.h"

#include "platform/ClipBands.h"
#include "render/FramedScreenshot.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace lumadex {
namespace {

// The area the framed screenshot may paint: the image, the chrome above it, the cards of the
// stacked styles and the spread of the shadow.
QRectF framedBounds(const ScreenshotFraming& f) {
    const double chrome = f.frameScale * f.displayScale;
    const double title =
        f.frameStyle == FrameStyle::none ? 0 : titleBarHeight(f.frameStyle) * chrome;
    const double cards = framing::stackOffset(f.frameStyle) * chrome;
    const DropShadow shadow = framing::shadowFor(f.mockup, f.displayScale);
    const double spread = f.mockup.shadowEnabled
                              ? 2 * std::abs(shadow.blur) + std::max(std::abs(shadow.offset.x()),
                                                                     std::abs(shadow.offset.y()))
                              : 0;
    return f.screenshotRect.adjusted(-spread, -title - spread, cards + spread, cards + spread)
        .toAlignedRect();
}

} // namespace

// Hands the framing code the chrome drawn beforehand on the GUI thread: the chrome alone for a
// view without content, nothing for a view with the screenshot in it (the framing then draws the
// screenshot into the chrome itself).
class PreparedChrome final : public FrameViewRenderer {
public:
    explicit PreparedChrome(std::optional<QImage> chrome) : chrome_(std::move(chrome)) {}
    std::optional<QImage> render(const FrameView& view) override {
        return view.content.isNull() ? chrome_ : std::nullopt;
    }

private:
    std::optional<QImage> chrome_;
};

ScreenshotLayerItem::ScreenshotLayerItem(std::shared_ptr<FrameViewRenderer> frameRenderer,
                                         QGraphicsItem* parent)
    : QGraphicsObject(parent), frameRenderer_(std::move(frameRenderer)),
      renderer_(this, [this] { update(); }) {}

double ScreenshotLayerItem::pictureScale() const {
    return renderer_.pictureKey() ? renderer_.pictureKey()->pixelsPerPoint : 1;
}

void ScreenshotLayerItem::show(const ScreenshotFraming& f, double pixelsPerPoint) {
    const QRectF& r = f.screenshotRect;
    if (f.screenshot.isNull() || !(r.width() > 0) || !(r.height() > 0)) {
        renderer_.clear();
        prepareGeometryChange();
        bounds_ = QRectF();
        return;
    }
    // Never finer than the screenshot's own pixels.
    const double finest = f.screenshot.width() / r.width();
    const double k = std::max(std::min(pixelsPerPoint, finest), 0.01);
    const QRectF bounds = framedBounds(f);
    const Key key{f.screenshot.cacheKey(), r, f.mockup, f.frameStyle, f.frameScale,
                  f.displayScale,          k, bounds};
    if (bounds != bounds_) {
        prepareGeometryChange();
        bounds_ = bounds;
    }
    if (renderer_.requestedKey() == key || renderer_.pictureKey() == key) {
        renderer_.request(key, {}); // nothing new to draw
        return;
    }
    const QRectF target((r.x() - bounds.x()) * k, (r.y() - bounds.y()) * k, r.width() * k,
                        r.height() * k);
    std::optional<QImage> chrome;
    if (f.frameStyle != FrameStyle::none) {
        chrome = framing::renderFrameChrome(frameRenderer_.get(), f.frameStyle, target.width(),
                                            target.height(), f.frameScale * f.displayScale * k);
    }
    renderer_.request(key, [f, bounds, target, k, chrome = std::move(chrome)] {
        QImage picture(std::max(1, static_cast<int>(std::ceil(bounds.width() * k))),
                       std::max(1, static_cast<int>(std::ceil(bounds.height() * k))),
                       QImage::Format_ARGB32_Premultiplied);
        if (picture.isNull()) {
            return std::optional<QImage>();
        }
        picture.fill(Qt::transparent);
        QPainter painter(&picture);
        FramedScreenshotInput input;
        input.frameStyle = f.frameStyle;
        input.screenshot = f.screenshot;
        input.mockup = f.mockup;
        input.canvasRect = QRectF(picture.rect());
        input.frameScale = f.frameScale;
        input.pixelScale = f.displayScale * k;
        input.screenshotRect = target;
        PreparedChrome prepared(chrome);
        framing::drawFramedScreenshot(painter, input, &prepared);
        painter.end();
        return std::optional(std::move(picture));
    });
}

void ScreenshotLayerItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
    const QImage& picture = renderer_.picture();
    if (!picture.isNull() && renderer_.pictureKey()) {
        // The picture covers the bounds it was made for; while a new one is on its way it is
        // drawn where the screenshot now lies.
        painter->setRenderHint(QPainter::SmoothPixmapTransform);
        paintInClipBands(*painter, painter->deviceTransform().mapRect(bounds_).toAlignedRect(),
                         [&] { painter->drawImage(bounds_, picture); });
    }
}

} // namespace lumadex
