#pragma once

#include "model/MockupSettings.h"
#include "render/DropShadow.h"
#include "render/FrameView.h"

#include <QImage>
#include <QPainter>
#include <QRectF>
#include <functional>
#include <optional>

namespace lumadex {

// Everything the middle of a composite needs, in output pixels.
struct FramedScreenshotInput {
    QImage backdrop; // the backdrop with its effects; null: skipped
    FrameStyle frameStyle = FrameStyle::none;
    QImage screenshot;
    MockupSettings mockup;
    QRectF canvasRect;
    double frameScale = 1;
    double pixelScale = 1; // sx: target width / max(reference width, 1)
    QRectF screenshotRect;
    QImage overlay; // null: none
};

namespace framing {

// The screenshot scaled to fit `area` with its aspect ratio kept, centred.
QRectF fittedRect(const QSizeF& image, const QRectF& area);

// Card corner radius of the style none for the mockup's corner radius R, in pixels.
double cardCornerRadius(double cornerRadius, double pixelScale);
// Window corner radius of a framed style at scale 1 (10, 10, 12, 8, 10, 10; 0 for none).
double windowCornerRadius(FrameStyle style);
// The offset of the stacked cards at scale 1: 8 for stack, 16 for stack2, 0 otherwise.
double stackOffset(FrameStyle style);
// The drop shadow of the mockup at pixel scale sx.
DropShadow shadowFor(const MockupSettings& mockup, double pixelScale);

// The application's look: dark when its window colour is dark.
ColorScheme currentColorScheme();

// Where a frame picture's memory may come from (FrameView::bitmaps).
using FrameBitmapSource = std::function<std::optional<QImage>(QSize)>;

// The chrome of the style at `chromeScale` with the screenshot fitted into a content area of
// width x height (renderFrameImage) or with that area transparent (renderFrameChrome), in memory
// from `bitmaps` where it hands some out. Nothing for an empty area, without a renderer, or when
// the picture is blank.
std::optional<QImage> renderFrameImage(FrameViewRenderer* renderer, const QImage& screenshot,
                                       FrameStyle style, double width, double height,
                                       double chromeScale, const FrameBitmapSource& bitmaps = {});
std::optional<QImage> renderFrameChrome(FrameViewRenderer* renderer, FrameStyle style, double width,
                                        double height, double chromeScale,
                                        const FrameBitmapSource& bitmaps = {});

// Backdrop, the screenshot as a card or in its window chrome, then the overlay. `renderer` may
// be null: the chrome is then painted directly.
void drawFramedScreenshot(QPainter& painter, const FramedScreenshotInput& input,
                          FrameViewRenderer* renderer);

// The whole output pixels that drawFramedScreenshot surely paints opaque over whatever lies
// under them: the screenshot's area inside its rounded corners when the screenshot (or the frame
// picture there) has no translucent pixel; empty when nothing is sure.
QRect opaqueInterior(const FramedScreenshotInput& in, FrameViewRenderer* renderer);

} // namespace framing

// The renderer's own frame views, painted with the chrome painters at the view's scale: the
// window of the style (the stacked styles get a plain window with one or two cards behind it)
// with the content fitted into it. Stands in until the window-frames feature supplies its own.
class PaintedFrameViewRenderer final : public FrameViewRenderer {
public:
    std::optional<QImage> render(const FrameView& view) override;
};

} // namespace lumadex
