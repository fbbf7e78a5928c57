#include "render/BackdropEffects.h"

#include "render/GradientFill.h"
#include "render/ImageFilters.h"
#include "render/RenderBitmap.h"
#include "render/SerialQueue.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace lumadex::backdrop {

namespace {

double clampedOr(double v, double lo, double hi, double nanValue) {
    return std::isnan(v) ? nanValue : std::clamp(v, lo, hi);
}

QImage premultipliedCopy(const QImage& image) {
    return image.format() == QImage::Format_ARGB32_Premultiplied
               ? image.copy()
               : image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

GradientStop black(double location, double alpha) {
    return {location, 0, 0, 0, alpha};
}

GradientStop white(double location, double alpha) {
    return {location, 1, 1, 1, alpha};
}

GradientStop clear(double location) {
    return {location, 0, 0, 0, 0};
}

} // namespace

void applySaturation(QImage& image, double factor) {
    if (image.isNull() || image.format() != QImage::Format_ARGB32_Premultiplied) {
        return;
    }
    // Luma and the mix are linear, so premultiplied components can be mixed directly; the
    // result is kept within the pixel's alpha.
    for (int y = 0; y < image.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = row[x];
            const int a = qAlpha(p);
            if (a == 0) {
                continue;
            }
            const double luma = 0.2125 * qRed(p) + 0.7154 * qGreen(p) + 0.0721 * qBlue(p);
            const auto mix = [&](int c) {
                const double v = luma + (c - luma) * factor;
                return std::clamp(static_cast<int>(std::lround(v)), 0, a);
            };
            row[x] = qRgba(mix(qRed(p)), mix(qGreen(p)), mix(qBlue(p)), a);
        }
    }
}

std::optional<QImage> applyBackdropEffects(const QImage& image, const BackdropEffects& effects,
                                           double scale, QThreadPool& queue) {
    const double b = clampedOr(effects.blur, 0, 10, 10);
    const double n = clampedOr(effects.noise, 0, 100, 100);
    const double t = clampedOr(effects.saturation, 0, 200, 200);
    const bool blurActive = b > 0;
    const bool noiseActive = n > 0;
    const bool saturationActive = t != 100;
    if (!blurActive && !noiseActive && !saturationActive) {
        return image;
    }
    if (image.isNull()) {
        return image;
    }
    QImage current;
    runSynchronously(queue, [&] {
        current =
            blurActive ? gaussianBlur(image, b * scale, BlurEdge::clamp) : premultipliedCopy(image);
        if (saturationActive && !current.isNull()) {
            applySaturation(current, t / 100);
        }
    });
    if (current.isNull()) {
        return std::nullopt;
    }
    if (noiseActive) {
        return applyNoise(current, n / 100, scale);
    }
    return current;
}

std::optional<QImage> applyNoise(const QImage& image, double amount, double scale) {
    const std::int64_t count = noise::dotCount(image.width(), image.height(), scale, amount,
                                               noise::kEffectsAreaPerDot, noise::kEffectsMaxDots);
    return drawNoiseGrain(image, noise::samples(noise::kEffectsSeed, count), scale, amount);
}

std::optional<QImage> drawNoiseGrain(const QImage& image, const std::vector<noise::Sample>& samples,
                                     double scale, double amount) {
    std::optional<QImage> canvas = makeRenderBitmap(QSizeF(image.size()));
    if (!canvas) {
        return std::nullopt;
    }
    QPainter painter(&*canvas);
    if (!painter.isActive()) {
        return std::nullopt;
    }
    painter.drawImage(QRectF(canvas->rect()), image);
    painter.setRenderHint(QPainter::Antialiasing);
    const double w = canvas->width();
    const double h = canvas->height();
    const double side = std::isfinite(scale) ? scale : 0;
    for (const noise::Sample& sample : samples) {
        const double alpha = std::clamp((0.1 + 0.4 * sample.alphaUnit) * amount, 0.0, 1.0);
        QColor color = sample.isLight ? QColor(255, 255, 255) : QColor(0, 0, 0);
        color.setAlphaF(static_cast<float>(alpha));
        painter.fillRect(QRectF(w * sample.normalizedX, h * sample.normalizedY, side, side), color);
    }
    painter.end();
    return canvas;
}

void drawOverlay(QImage& image, OverlayType type, double opacity, const QRectF& rect) {
    const double o = opacity >= 100 ? 1 : std::max(0.0, opacity) / 100;
    if (std::isnan(o)) {
        return;
    }
    const QPointF center = rect.center();
    const double radius = std::max(rect.width(), rect.height()) / 2;
    switch (type) {
    case OverlayType::none:
        return;
    case OverlayType::diagonalShadow:
        fillLinearGradient(image, rect.topLeft(), rect.bottomRight(), {black(0, o), clear(1)},
                           false);
        return;
    case OverlayType::naturalShadow:
        fillLinearGradient(image, QPointF(center.x(), rect.top()),
                           QPointF(center.x(), rect.bottom()),
                           {black(0, 0.8 * o), clear(0.5), black(1, 0.3 * o)}, false);
        return;
    case OverlayType::softGlow:
        fillRadialGradient(image, center, radius, {white(0, 0.5 * o), clear(1)});
        return;
    case OverlayType::vignette:
        fillRadialGradient(image, center, radius, {clear(0.3), black(1, o)});
        return;
    }
}

std::optional<QImage> renderOverlay(OverlayType type, QSizeF size, double opacity) {
    std::optional<QImage> canvas = makeRenderBitmap(size);
    if (!canvas) {
        return std::nullopt;
    }
    drawOverlay(*canvas, type, opacity, QRectF(canvas->rect()));
    return canvas;
}

std::optional<QImage> overlayImage(const BackdropSettings& settings, QSizeF size) {
    if (!settings.overlay || settings.overlay->type == OverlayType::none ||
        settings.overlay->position != OverlayPosition::overlay) {
        return QImage();
    }
    return renderOverlay(settings.overlay->type, size, settings.overlay->opacity);
}

} // namespace lumadex::backdrop
