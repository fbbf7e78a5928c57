#include "render/FramedScreenshot.h"

#include "render/FrameViewPicture.h"
#include "render/RenderingUtilities.h"
#include "render/WindowChromePainters.h"

#include <QGuiApplication>
#include <QPainterPath>
#include <QPalette>

#include <algorithm>
#include <cmath>

namespace lumadex {

namespace {

QPainterPath roundedPath(const QRectF& rect, double radius) {
    QPainterPath path;
    const double r = chrome::fittedRadius(radius, rect);
    path.addRoundedRect(rect, r, r);
    return path;
}

std::optional<QImage> renderView(FrameViewRenderer* renderer, const QImage& content,
                                 FrameStyle style, double width, double height, double chromeScale,
                                 const framing::FrameBitmapSource& bitmaps) {
    if (renderer == nullptr || !(width > 0) || !(height > 0)) {
        return std::nullopt;
    }
    FrameView view;
    view.frameStyle = style;
    view.scale = chromeScale;
    view.contentWidth = width;
    view.content = content;
    view.contentSize = QSizeF(width, height);
    view.trailingPadding = framing::stackOffset(style) * chromeScale;
    view.bottomPadding = view.trailingPadding;
    view.colorScheme = framing::currentColorScheme();
    view.bitmaps = bitmaps;
    std::optional<QImage> picture = renderer->render(view);
    if (!picture || !hasVisiblePixels(*picture)) {
        return std::nullopt;
    }
    return picture;
}

// Where a frame picture of `size` is drawn: at the window's top-left corner, one pixel per
// pixel; the stacked styles are squeezed into the window and their cards' offset.
QRectF frameTarget(const FramedScreenshotInput& in, QSizeF size) {
    const QRectF& r = in.screenshotRect;
    const double c = in.frameScale * in.pixelScale;
    const double h = titleBarHeight(in.frameStyle) * in.pixelScale * in.frameScale;
    const QPointF corner(r.left(), r.top() - h);
    if (in.frameStyle == FrameStyle::stack || in.frameStyle == FrameStyle::stack2) {
        const double p = framing::stackOffset(in.frameStyle) * c;
        return {corner, QSizeF(r.width() + p, r.height() + h + p)};
    }
    return {corner, size};
}

// True when every pixel of `image` inside `area` (its own pixel coordinates, wholly inside it)
// is opaque.
bool opaqueWithin(const QImage& image, const QRect& area) {
    if (area.isEmpty() || !image.rect().contains(area)) {
        return false;
    }
    if (!image.hasAlphaChannel()) {
        return true;
    }
    if (image.format() != QImage::Format_ARGB32_Premultiplied &&
        image.format() != QImage::Format_ARGB32) {
        return false; // not worth converting: the caller only loses a saving
    }
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        QRgb all = 0xffffffffU;
        for (int x = area.left(); x <= area.right(); ++x) {
            all &= row[x];
        }
        if (qAlpha(all) != 255) {
            return false;
        }
    }
    return true;
}

// The whole pixels of `rect`, rounded at its corners by `radius`, that a smoothly scaled picture
// drawn over it covers completely: the corners' arcs pass through the rectangle inset by
// radius x (1 - 1/sqrt(2)) on every side, and a pixel more keeps the smoothed edge out.
QRect coveredPixels(const QRectF& rect, double radius) {
    const double inset = 0.3 * std::max(radius, 0.0);
    const QRectF inner = rect.adjusted(inset, inset, -inset, -inset);
    const auto whole = [](double v) { return static_cast<int>(std::clamp(v, -1e9, 1e9)); };
    return QRect(
        QPoint(whole(std::ceil(inner.left())) + 1, whole(std::ceil(inner.top())) + 1),
        QPoint(whole(std::floor(inner.right())) - 2, whole(std::floor(inner.bottom())) - 2));
}

} // namespace

namespace framing {

QRectF fittedRect(const QSizeF& image, const QRectF& area) {
    if (image.width() <= 0 || image.height() <= 0) {
        return area;
    }
    const double k = std::min(area.width() / image.width(), area.height() / image.height());
    const QSizeF size(image.width() * k, image.height() * k);
    return {area.left() + (area.width() - size.width()) / 2,
            area.top() + (area.height() - size.height()) / 2, size.width(), size.height()};
}

double cardCornerRadius(double cornerRadius, double pixelScale) {
    if (cornerRadius >= 48) {
        return 44 * pixelScale;
    }
    if (cornerRadius >= 4) {
        return (cornerRadius - 4) * pixelScale;
    }
    return 0;
}

double windowCornerRadius(FrameStyle style) {
    switch (style) {
    case FrameStyle::none:
        return 0;
    case FrameStyle::arc:
        return 12;
    case FrameStyle::windows:
        return 8;
    case FrameStyle::macOS:
    case FrameStyle::safari:
    case FrameStyle::stack:
    case FrameStyle::stack2:
        return 10;
    }
    return 0;
}

double stackOffset(FrameStyle style) {
    return style == FrameStyle::stack ? 8 : style == FrameStyle::stack2 ? 16 : 0;
}

DropShadow shadowFor(const MockupSettings& mockup, double pixelScale) {
    return {shadowRadius(mockup.shadowIntensity) * pixelScale,
            shadowOpacity(mockup.shadowIntensity), shadowOffset(mockup.lightSource) * pixelScale};
}

ColorScheme currentColorScheme() {
    if (QGuiApplication::instance() == nullptr) {
        return ColorScheme::light;
    }
    const QColor window = QGuiApplication::palette().color(QPalette::Window);
    return window.lightnessF() < 0.5 ? ColorScheme::dark : ColorScheme::light;
}

std::optional<QImage> renderFrameImage(FrameViewRenderer* renderer, const QImage& screenshot,
                                       FrameStyle style, double width, double height,
                                       double chromeScale, const FrameBitmapSource& bitmaps) {
    if (screenshot.isNull()) {
        return std::nullopt;
    }
    return renderView(renderer, screenshot, style, width, height, chromeScale, bitmaps);
}

std::optional<QImage> renderFrameChrome(FrameViewRenderer* renderer, FrameStyle style, double width,
                                        double height, double chromeScale,
                                        const FrameBitmapSource& bitmaps) {
    return renderView(renderer, QImage(), style, width, height, chromeScale, bitmaps);
}

void drawFramedScreenshot(QPainter& painter, const FramedScreenshotInput& in,
                          FrameViewRenderer* renderer) {
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    if (!in.backdrop.isNull()) {
        painter.drawImage(in.canvasRect, in.backdrop);
    }
    const QRectF& r = in.screenshotRect;
    const double sx = in.pixelScale;
    const DropShadow shadow = shadowFor(in.mockup, sx);
    const bool hasScreenshot = !in.screenshot.isNull() && r.width() > 0 && r.height() > 0;

    if (in.frameStyle == FrameStyle::none) {
        if (hasScreenshot) {
            const double radius =
                chrome::fittedRadius(cardCornerRadius(in.mockup.cornerRadius, sx), r);
            if (in.mockup.shadowEnabled) {
                // The white card only casts the shadow; the screenshot covers it.
                drawRoundedRectShadow(painter, r, radius, shadow, ShadowUnderShape::skipped);
                painter.save();
                painter.setPen(Qt::NoPen);
                painter.setBrush(Qt::white);
                painter.drawRoundedRect(r, radius, radius);
                painter.restore();
            }
            painter.save();
            painter.setClipPath(roundedPath(r, radius), Qt::IntersectClip);
            painter.drawImage(r, in.screenshot);
            painter.restore();
        }
    } else if (hasScreenshot) {
        const double c = in.frameScale * sx;
        const double h = titleBarHeight(in.frameStyle) * sx * in.frameScale;
        const QPointF corner(r.left(), r.top() - h);
        if (const auto frame = renderFrameImage(renderer, in.screenshot, in.frameStyle, r.width(),
                                                r.height(), c)) {
            const QRectF target = frameTarget(in, QSizeF(frame->size()));
            painter.save();
            if (in.frameStyle == FrameStyle::stack || in.frameStyle == FrameStyle::stack2) {
                painter.setClipRect(target, Qt::IntersectClip);
            }
            if (in.mockup.shadowEnabled) {
                drawShadow(painter, *frame, target, shadow, ShadowUnderShape::skipped);
            }
            painter.drawImage(target, *frame);
            painter.restore();
        } else {
            const auto chromeOnly =
                renderFrameChrome(renderer, in.frameStyle, r.width(), r.height(), c);
            if (chromeOnly) {
                const QRectF target(corner, QSizeF(chromeOnly->size()));
                painter.save();
                if (in.mockup.shadowEnabled) {
                    drawShadow(painter, *chromeOnly, target, shadow, ShadowUnderShape::skipped);
                }
                painter.drawImage(target, *chromeOnly);
                painter.restore();
            } else {
                chrome::drawChrome(painter, in.frameStyle, r, currentColorScheme());
            }
            const QRectF window(r.left(), r.top() - h, r.width(), r.height() + h);
            painter.save();
            painter.setClipPath(
                roundedPath(window, windowCornerRadius(in.frameStyle) * sx * in.frameScale),
                Qt::IntersectClip);
            painter.setClipRect(r, Qt::IntersectClip);
            painter.drawImage(r, in.screenshot);
            painter.restore();
        }
    }
    if (!in.overlay.isNull()) {
        painter.drawImage(in.canvasRect, in.overlay);
    }
}

QRect opaqueInterior(const FramedScreenshotInput& in, FrameViewRenderer* renderer) {
    const QRectF& r = in.screenshotRect;
    if (in.screenshot.isNull() || !(r.width() > 0) || !(r.height() > 0)) {
        return {};
    }
    const double sx = in.pixelScale;
    const bool opaqueScreenshot = opaqueWithin(in.screenshot, in.screenshot.rect());
    if (in.frameStyle == FrameStyle::none) {
        const double radius = chrome::fittedRadius(cardCornerRadius(in.mockup.cornerRadius, sx), r);
        return opaqueScreenshot ? coveredPixels(r, radius) : QRect();
    }
    const double h = titleBarHeight(in.frameStyle) * sx * in.frameScale;
    const QRectF window(r.left(), r.top() - h, r.width(), r.height() + h);
    const QRect covered = coveredPixels(
        r, chrome::fittedRadius(windowCornerRadius(in.frameStyle) * sx * in.frameScale, window));
    const double c = in.frameScale * sx;
    if (const auto frame =
            renderFrameImage(renderer, in.screenshot, in.frameStyle, r.width(), r.height(), c)) {
        // Whatever the frame picture shows there must be opaque, a pixel around included for
        // the smoothing of a squeezed picture.
        const QRectF target = frameTarget(in, QSizeF(frame->size()));
        const double kx = frame->width() / target.width();
        const double ky = frame->height() / target.height();
        const QRectF inFrame((covered.left() - target.left()) * kx,
                             (covered.top() - target.top()) * ky, covered.width() * kx,
                             covered.height() * ky);
        return opaqueWithin(*frame, inFrame.toAlignedRect().adjusted(-1, -1, 1, 1)) ? covered
                                                                                    : QRect();
    }
    return opaqueScreenshot ? covered : QRect();
}

} // namespace framing

std::optional<QImage> PaintedFrameViewRenderer::render(const FrameView& view) {
    const double k = view.scale;
    const double title = titleBarHeight(view.frameStyle) * k;
    return frameview::paintedPicture(view, title, [&](QPainter& painter, const QRectF& content) {
        const double width = content.width();
        const double height = content.height();
        const QRectF window(0, 0, width, height + title);
        const double radius = framing::windowCornerRadius(view.frameStyle) * k;
        const QColor background = chrome::windowBackground(view.colorScheme);
        const QColor outline(0, 0, 0, 38);

        // The cards behind the window of the stacked styles, farthest first.
        const int cards = view.frameStyle == FrameStyle::stack2  ? 2
                          : view.frameStyle == FrameStyle::stack ? 1
                                                                 : 0;
        for (int i = cards; i >= 1; --i) {
            const QRectF card = window.translated(8 * k * i, 8 * k * i);
            const double rr = chrome::fittedRadius(radius, card);
            painter.setPen(QPen(outline, 0.5 * k));
            painter.setBrush(background.darker(100 + 8 * i));
            painter.drawRoundedRect(card, rr, rr);
        }

        // The chrome painted in chrome points, scaled to the view.
        painter.save();
        painter.scale(k, k);
        const QRectF chromeContent(0, title / k, width / k, height / k);
        const FrameStyle painted =
            cards > 0 ? FrameStyle::macOS : view.frameStyle; // the front window of a stack
        chrome::drawChrome(painter, painted, chromeContent, view.colorScheme);
        painter.restore();

        painter.save();
        painter.setClipPath(roundedPath(window, radius), Qt::IntersectClip);
        painter.setClipRect(content, Qt::IntersectClip);
        frameview::paintContent(painter, view, content);
        painter.restore();
    });
}

} // namespace lumadex
