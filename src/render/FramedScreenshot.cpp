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
                                 FrameStyle style, double width, double height,
                                 double chromeScale) {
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
    std::optional<QImage> picture = renderer->render(view);
    if (!picture || !hasVisiblePixels(*picture)) {
        return std::nullopt;
    }
    return picture;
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
                                       double chromeScale) {
    if (screenshot.isNull()) {
        return std::nullopt;
    }
    return renderView(renderer, screenshot, style, width, height, chromeScale);
}

std::optional<QImage> renderFrameChrome(FrameViewRenderer* renderer, FrameStyle style, double width,
                                        double height, double chromeScale) {
    return renderView(renderer, QImage(), style, width, height, chromeScale);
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
        const double p = stackOffset(in.frameStyle) * c;
        const QPointF corner(r.left(), r.top() - h);
        if (const auto frame = renderFrameImage(renderer, in.screenshot, in.frameStyle, r.width(),
                                                r.height(), c)) {
            QRectF target(corner, QSizeF(frame->size()));
            painter.save();
            if (in.frameStyle == FrameStyle::stack || in.frameStyle == FrameStyle::stack2) {
                target = QRectF(corner, QSizeF(r.width() + p, r.height() + h + p));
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
