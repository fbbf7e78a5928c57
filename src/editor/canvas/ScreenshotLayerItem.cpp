#include "editor/canvas/ScreenshotLayerItem.h"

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

ScreenshotLayerItem::ScreenshotLayerItem(std::shared_ptr<FrameViewRenderer> frameRenderer,
                                         QGraphicsItem* parent)
    : QGraphicsObject(parent), frameRenderer_(std::move(frameRenderer)) {}

void ScreenshotLayerItem::show(const ScreenshotFraming& f, double pixelsPerPoint) {
    const QRectF& r = f.screenshotRect;
    if (f.screenshot.isNull() || !(r.width() > 0) || !(r.height() > 0)) {
        key_.reset();
        prepareGeometryChange();
        bounds_ = QRectF();
        picture_ = QImage();
        return;
    }
    // Never finer than the screenshot's own pixels.
    const double finest = f.screenshot.width() / r.width();
    const double k = std::max(std::min(pixelsPerPoint, finest), 0.01);
    const Key key{f.screenshot.cacheKey(), r, f.mockup, f.frameStyle, f.frameScale,
                  f.displayScale,          k};
    if (key_ == key) {
        return;
    }
    key_ = key;
    const QRectF bounds = framedBounds(f);
    QImage picture(std::max(1, static_cast<int>(std::ceil(bounds.width() * k))),
                   std::max(1, static_cast<int>(std::ceil(bounds.height() * k))),
                   QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    {
        QPainter painter(&picture);
        FramedScreenshotInput input;
        input.frameStyle = f.frameStyle;
        input.screenshot = f.screenshot;
        input.mockup = f.mockup;
        input.canvasRect = QRectF(picture.rect());
        input.frameScale = f.frameScale;
        input.pixelScale = f.displayScale * k;
        input.screenshotRect = QRectF((r.x() - bounds.x()) * k, (r.y() - bounds.y()) * k,
                                      r.width() * k, r.height() * k);
        framing::drawFramedScreenshot(painter, input, frameRenderer_.get());
    }
    prepareGeometryChange();
    bounds_ = bounds;
    picture_ = std::move(picture);
    pictureScale_ = k;
    update();
}

void ScreenshotLayerItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
    if (!picture_.isNull()) {
        painter->setRenderHint(QPainter::SmoothPixmapTransform);
        painter->drawImage(bounds_, picture_);
    }
}

} // namespace lumadex
