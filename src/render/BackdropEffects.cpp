#include "render/BackdropEffects.h"

#include "render/GradientFill.h"
#include "render/ImageFilters.h"
#include "render/RenderBitmap.h"
#include "render/SaturationTables.h"
#include "render/SerialQueue.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstdint>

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

namespace {

void saturate(QImage& image, double factor, const QRect& skipped) {
    if (image.isNull() || image.format() != QImage::Format_ARGB32_Premultiplied ||
        !std::isfinite(factor)) {
        return;
    }
    // Factors beyond +-16 (far past the 0 to 2 of the settings) are cut there, where every sum
    // still fits 32 bits.
    const SaturationTables tables(std::clamp(factor, -16.0, 16.0));
    for (const QRect& part : rectsAround(image.rect(), skipped)) {
        for (int y = part.top(); y <= part.bottom(); ++y) {
            tables.apply(reinterpret_cast<QRgb*>(image.scanLine(y)), part.left(), part.right() + 1);
        }
    }
}

} // namespace

void applySaturation(QImage& image, double factor, const QRect& skipped) {
    saturate(image, factor, skipped);
}

namespace {

struct ActiveEffects {
    double blur = 0;
    double noise = 0;
    double saturation = 100;
    bool any() const { return blur > 0 || noise > 0 || saturation != 100; }
};

ActiveEffects activeEffects(const BackdropEffects& effects) {
    return {clampedOr(effects.blur, 0, 10, 10), clampedOr(effects.noise, 0, 100, 100),
            clampedOr(effects.saturation, 0, 200, 200)};
}

} // namespace

bool effectsAreActive(const BackdropEffects& effects) {
    return activeEffects(effects).any();
}

bool applyBackdropEffectsInPlace(QImage& image, const BackdropEffects& effects, double scale,
                                 QThreadPool& queue, const QRect& skipped) {
    const ActiveEffects active = activeEffects(effects);
    if (!active.any() || image.isNull()) {
        return true;
    }
    bool blurred = true;
    runSynchronously(queue, [&] {
        if (active.blur > 0) {
            blurred = gaussianBlurInPlace(image, active.blur * scale, BlurEdge::clamp, skipped);
        }
        if (active.saturation != 100 && blurred) {
            applySaturation(image, active.saturation / 100, skipped);
        }
    });
    if (!blurred) {
        return false;
    }
    if (active.noise > 0) {
        const std::int64_t count =
            noise::dotCount(image.width(), image.height(), scale, active.noise / 100,
                            noise::kEffectsAreaPerDot, noise::kEffectsMaxDots);
        paintNoiseGrain(image, noise::samples(noise::kEffectsSeed, count), scale,
                        active.noise / 100, skipped);
    }
    return true;
}

std::optional<QImage> applyBackdropEffects(const QImage& image, const BackdropEffects& effects,
                                           double scale, QThreadPool& queue) {
    if (!activeEffects(effects).any() || image.isNull()) {
        return image;
    }
    QImage copy = premultipliedCopy(image);
    if (copy.isNull() || !applyBackdropEffectsInPlace(copy, effects, scale, queue)) {
        return std::nullopt;
    }
    return copy;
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
    {
        QPainter painter(&*canvas);
        if (!painter.isActive()) {
            return std::nullopt;
        }
        painter.drawImage(QRectF(canvas->rect()), image);
    }
    paintNoiseGrain(*canvas, samples, scale, amount);
    return canvas;
}

void paintNoiseGrain(QImage& image, const std::vector<noise::Sample>& samples, double scale,
                     double amount, const QRect& skipped) {
    QPainter painter(&image);
    if (!painter.isActive()) {
        return;
    }
    painter.setRenderHint(QPainter::Antialiasing);
    const double w = image.width();
    const double h = image.height();
    const double side = std::isfinite(scale) ? scale : 0;
    for (const noise::Sample& sample : samples) {
        const QRectF dot(w * sample.normalizedX, h * sample.normalizedY, side, side);
        if (QRectF(skipped).contains(dot)) {
            continue;
        }
        const double alpha = std::clamp((0.1 + 0.4 * sample.alphaUnit) * amount, 0.0, 1.0);
        QColor color = sample.isLight ? QColor(255, 255, 255) : QColor(0, 0, 0);
        color.setAlphaF(static_cast<float>(alpha));
        painter.fillRect(dot, color);
    }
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
