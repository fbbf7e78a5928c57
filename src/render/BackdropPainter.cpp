#include "render/BackdropPainter.h"

#include "model/GradientPreset.h"
#include "render/BackdropEffects.h"
#include "render/DotGrid.h"
#include "render/GradientFill.h"
#include "render/HeifImageFormat.h"
#include "render/ImageFilters.h"
#include "render/NoiseSamples.h"
#include "render/RenderBitmap.h"
#include "render/SerialQueue.h"

#include <QBuffer>
#include <QImageReader>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <mutex>
#include <numbers>

namespace lumadex::backdrop {

namespace {

double clamp01(double v) {
    return std::isnan(v) ? 1 : std::clamp(v, 0.0, 1.0);
}

QColor grey(double alpha) {
    QColor color = QColor::fromRgbF(0.5f, 0.5f, 0.5f);
    color.setAlphaF(static_cast<float>(std::clamp(alpha, 0.0, 1.0)));
    return color;
}

QColor withAlpha(const CodableColor& c, double alpha) {
    QColor color = c.color();
    color.setAlphaF(static_cast<float>(std::isnan(alpha) ? 0 : std::clamp(alpha, 0.0, 1.0)));
    return color;
}

GradientStop stopOf(const CodableColor& c, double opacity) {
    const auto unit = [](double v) { return std::isnan(v) ? 0 : std::clamp(v, 0.0, 1.0); };
    return {0, unit(c.red), unit(c.green), unit(c.blue), unit(c.alpha * opacity)};
}

void fillRect(QImage& image, const QRectF& rect, const QColor& color) {
    QPainter painter(&image);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.fillRect(rect, color);
}

// How many steps of `step` fit from 0 to `extent` inclusive, bounded.
std::int64_t stepCount(double extent, double step) {
    if (!(extent >= 0) || !(step > 0)) {
        return 0;
    }
    const double n = std::floor(extent / step) + 1;
    if (!std::isfinite(n) || n > static_cast<double>(kMaxPatternElements)) {
        return kMaxPatternElements;
    }
    return static_cast<std::int64_t>(n);
}

// A decoded picture; null when absent or unreadable. Qt's reader refuses pictures beyond its
// allocation limit, so a hostile file cannot exhaust memory here.
QImage decodePicture(const QByteArray& data) {
    registerHeifImageFormat();
    QByteArray bytes = data;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setAutoTransform(true);
    QImage picture = reader.read();
    if (picture.isNull()) {
        return {};
    }
    return picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

void drawWaves(QPainter& painter, const QRectF& r, double s) {
    const double spacing = 20 * s;
    const std::int64_t lines = stepCount(r.height() - spacing, spacing);
    const double d = std::max(2 * s, 1.0);
    const std::int64_t points = stepCount(r.width(), d);
    if (lines <= 0 || points <= 0 || lines * points > kMaxPatternElements * 1000) {
        return;
    }
    for (std::int64_t i = 0; i < lines; ++i) {
        const double y = r.top() + spacing * static_cast<double>(i + 1);
        QPainterPath path;
        for (std::int64_t k = 0; k < points; ++k) {
            const double x = r.left() + d * static_cast<double>(k);
            const double py =
                y + 10 * s * std::sin(2 * std::numbers::pi * (x - r.left()) / (40 * s));
            if (k == 0) {
                path.moveTo(x, py);
            } else {
                path.lineTo(x, py);
            }
        }
        painter.drawPath(path);
    }
}

// The picture placed in a canvas of the output's size divided by the blur's reduction factor,
// blurred there (edges repeated); the caller widens it back over the output. The blur keeps
// nothing finer than that factor, and no output-sized canvas is made. Null when the canvas
// cannot be made.
QImage blurPicture(const QImage& picture, const QRectF& placement, const QRectF& rect,
                   double radius, QThreadPool& queue) {
    const int d = reducedBlurFactor(radius);
    const QSize reduced(std::max(1, static_cast<int>(std::ceil(rect.width() / d))),
                        std::max(1, static_cast<int>(std::ceil(rect.height() / d))));
    std::optional<QImage> canvas = makeRenderBitmap(reduced);
    if (!canvas) {
        return {};
    }
    const double kx = reduced.width() / rect.width();
    const double ky = reduced.height() / rect.height();
    {
        QPainter small(&*canvas);
        if (!small.isActive()) {
            return {};
        }
        // Shrunk first with Qt's averaging scaler: the painter's bilinear sampling would read
        // only a few pixels of each cell, and a detailed picture would show moire through the
        // blur.
        const QRectF target((placement.x() - rect.x()) * kx, (placement.y() - rect.y()) * ky,
                            placement.width() * kx, placement.height() * ky);
        const QSize shrunk = target.size().toSize().expandedTo(QSize(1, 1));
        small.setRenderHint(QPainter::SmoothPixmapTransform);
        small.drawImage(target, picture.scaled(shrunk.boundedTo(picture.size()),
                                               Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    }
    // The reduced canvas is blurred at full strength there: radius / d in its pixels, less the
    // spread that widening back adds.
    const double reducedRadius = std::sqrt(std::max(0.01, radius * radius * kx * ky - 1.0 / 6));
    runSynchronously(queue, [&] { gaussianBlurInPlace(*canvas, reducedRadius, BlurEdge::clamp); });
    return *canvas;
}

// The last blurred picture, kept for the next render of the same picture, placement and blur
// and scale fit over the same area with the same blur (the editor renders again on every change
// of anything else): decoding, shrinking and blurring the picture is most of a picture
// backdrop's work. It holds the picture's bytes (so their address names them while held) and the
// reduced canvas (the output's size divided by the blur's reduction factor).
struct BlurredPictureCache {
    std::mutex mutex;
    QByteArray data;
    ImageScaleFit fit = ImageScaleFit::fill;
    QRectF rect;
    double radius = 0;
    QImage blurred;

    bool matches(const QByteArray& bytes, ImageScaleFit f, const QRectF& over, double r) const {
        return !blurred.isNull() && fit == f && rect == over && radius == r &&
               (data.constData() == bytes.constData() || data == bytes);
    }
};

BlurredPictureCache& blurredPictureCache() {
    static BlurredPictureCache cache;
    return cache;
}

} // namespace

QRectF imagePlacement(ImageScaleFit fit, double aspect, const QRectF& r) {
    const double w = r.width();
    const double h = r.height();
    const bool wider = aspect > w / h;
    switch (fit) {
    case ImageScaleFit::fill:
        return wider ? QRectF(r.left() - (aspect * h - w) / 2, r.top(), aspect * h, h)
                     : QRectF(r.left(), r.top() - (w / aspect - h) / 2, w, w / aspect);
    case ImageScaleFit::fit:
        return wider ? QRectF(r.left(), r.top() + (h - w / aspect) / 2, w, w / aspect)
                     : QRectF(r.left() + (w - aspect * h) / 2, r.top(), aspect * h, h);
    case ImageScaleFit::stretch:
        return r;
    }
    return r;
}

std::optional<QImage> renderBackdrop(const BackdropSettings& settings, QSizeF size, double scale,
                                     QThreadPool& queue) {
    std::optional<QImage> canvas = makeRenderBitmap(size);
    if (!canvas) {
        return std::nullopt;
    }
    drawBackdrop(*canvas, settings, QRectF(canvas->rect()), scale, queue);
    return canvas;
}

void drawBackdrop(QImage& image, const BackdropSettings& settings, const QRectF& rect, double scale,
                  QThreadPool& queue) {
    const double o = clamp01(settings.opacity);
    switch (settings.type) {
    case BackdropType::none:
        break;
    case BackdropType::solid:
        fillRect(image, rect,
                 settings.solidColor
                     ? withAlpha(*settings.solidColor, settings.solidColor->alpha * o)
                     : grey(o));
        break;
    case BackdropType::gradient:
        if (!drawGradient(image, settings, rect, o)) {
            fillRect(image, rect, grey(o));
        }
        break;
    case BackdropType::image:
        drawImageBackdrop(image, settings, rect, scale, queue);
        break;
    }
    if (settings.pattern && settings.pattern->type != PatternType::none) {
        QPainter painter(&image);
        if (painter.isActive()) {
            drawPattern(painter, *settings.pattern, rect, scale);
        }
    }
    if (settings.overlay && settings.overlay->type != OverlayType::none &&
        settings.overlay->position == OverlayPosition::underlay) {
        drawOverlay(image, settings.overlay->type, settings.overlay->opacity, rect);
    }
}

bool drawGradient(QImage& image, const BackdropSettings& settings, const QRectF& rect,
                  double opacity) {
    std::vector<GradientStop> stops;
    QPointF start(0, 0);
    QPointF end(1, 1);
    if (settings.customGradientColors && settings.customGradientColors->size() >= 2) {
        for (const CodableColor& c : *settings.customGradientColors) {
            stops.push_back(stopOf(c, opacity));
        }
    } else if (settings.gradientPreset) {
        const GradientPreset* preset = GradientPreset::preset(*settings.gradientPreset);
        if (preset == nullptr || preset->colors.empty()) {
            return false;
        }
        for (const CodableColor& c : preset->colors) {
            stops.push_back(stopOf(c, opacity));
        }
        start = QPointF(preset->startPoint.x, preset->startPoint.y);
        end = QPointF(preset->endPoint.x, preset->endPoint.y);
    } else {
        return false;
    }
    const auto at = [&](QPointF unit) {
        return QPointF(rect.left() + rect.width() * unit.x(),
                       rect.top() + rect.height() * unit.y());
    };
    fillLinearGradient(image, at(start), at(end), evenlySpaced(std::move(stops)), true);
    return true;
}

void drawImageBackdrop(QImage& image, const BackdropSettings& settings, const QRectF& rect,
                       double scale, QThreadPool& queue) {
    const double o = clamp01(settings.opacity);
    const auto paint = [&](const QImage& picture, const QRectF& at) {
        const ImageBackdropSettings& imageSettings = *settings.imageSettings;
        const double a = std::isnan(imageSettings.opacity)
                             ? 1
                             : std::clamp(imageSettings.opacity, 0.0, 100.0) / 100;
        QPainter painter(&image);
        if (!painter.isActive()) {
            return;
        }
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.setClipRect(rect);
        painter.setOpacity(o * a);
        painter.drawImage(at, picture);
    };
    const std::optional<QByteArray>& data =
        settings.imageSettings ? settings.imageSettings->imageData : std::nullopt;
    const double blur = !settings.imageSettings || std::isnan(settings.imageSettings->blur)
                            ? 10
                            : std::clamp(settings.imageSettings->blur, 0.0, 10.0);
    const double radius = blur * scale;
    BlurredPictureCache& cache = blurredPictureCache();
    if (data && radius > 0) {
        const std::lock_guard lock(cache.mutex);
        if (cache.matches(*data, settings.imageSettings->scaleFit, rect, radius)) {
            paint(cache.blurred, rect);
            return;
        }
    }
    const QImage picture = data ? decodePicture(*data) : QImage();
    if (picture.isNull() || picture.width() <= 0 || picture.height() <= 0) {
        fillRect(image, rect, grey(o));
        return;
    }
    const ImageScaleFit fit = settings.imageSettings->scaleFit;
    const double aspect = static_cast<double>(picture.width()) / picture.height();
    const QRectF placement = imagePlacement(fit, aspect, rect);
    if (!(radius > 0)) {
        paint(picture, placement);
        return;
    }
    const QImage blurred = blurPicture(picture, placement, rect, radius, queue);
    if (blurred.isNull()) {
        return;
    }
    {
        const std::lock_guard lock(cache.mutex);
        cache.data = *data;
        cache.fit = fit;
        cache.rect = rect;
        cache.radius = radius;
        cache.blurred = blurred;
    }
    paint(blurred, rect);
}

double patternLineWidth(double thickness, double scale) {
    double lw = 0.5;
    if (thickness >= 1) {
        lw = 3;
    } else if (thickness >= 0) {
        lw = std::max(3 * thickness, 0.5);
    }
    return lw * scale;
}

void drawPattern(QPainter& painter, const PatternSettings& pattern, const QRectF& r, double s) {
    const double i = clamp01(pattern.intensity);
    const QColor color = withAlpha(pattern.color, pattern.color.alpha * i);
    const double lw = patternLineWidth(pattern.thickness, s);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    QPen pen(color, std::isfinite(lw) ? lw : 0, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    const double larger = std::max(r.width(), r.height());
    switch (pattern.type) {
    case PatternType::none:
        break;
    case PatternType::circles: {
        if (larger < 30 * s) {
            break;
        }
        const std::int64_t n = stepCount(larger - 30 * s, 30 * s);
        for (std::int64_t k = 0; k < n; ++k) {
            const double radius = 30 * s * static_cast<double>(k + 1);
            painter.drawEllipse(r.center(), radius, radius);
        }
        break;
    }
    case PatternType::waves:
        drawWaves(painter, r, s);
        break;
    case PatternType::dots: {
        const double radius = 1.5 * std::max(s, lw);
        const std::int64_t columns = stepCount(r.width() - 7.5 * s, 15 * s);
        const std::int64_t rows = stepCount(r.height() - 7.5 * s, 15 * s);
        if (columns <= 0 || rows <= 0 || columns * rows > kMaxPatternElements * 100) {
            break;
        }
        const QPointF first(r.left() + 7.5 * s, r.top() + 7.5 * s);
        if (stampDotGrid(painter, color, first, 15 * s, radius, columns, rows)) {
            break;
        }
        painter.setPen(Qt::NoPen);
        painter.setBrush(color);
        for (std::int64_t c = 0; c < columns; ++c) {
            for (std::int64_t row = 0; row < rows; ++row) {
                const QPointF centre(r.left() + 7.5 * s + 15 * s * static_cast<double>(c),
                                     r.top() + 7.5 * s + 15 * s * static_cast<double>(row));
                painter.drawEllipse(centre, radius, radius);
            }
        }
        break;
    }
    case PatternType::rays: {
        QPainterPath path;
        const double length = 1.5 * larger;
        for (int k = 0; k < 24; ++k) {
            const double theta = 2 * std::numbers::pi * k / 24;
            path.moveTo(r.center());
            path.lineTo(r.center().x() + length * std::cos(theta),
                        r.center().y() + length * std::sin(theta));
        }
        painter.drawPath(path);
        break;
    }
    case PatternType::grid: {
        QPainterPath path;
        const std::int64_t columns = stepCount(r.width(), 20 * s);
        for (std::int64_t k = 0; k < columns; ++k) {
            const double x = r.left() + 20 * s * static_cast<double>(k);
            path.moveTo(x, r.top());
            path.lineTo(x, r.bottom());
        }
        const std::int64_t rows = stepCount(r.height(), 20 * s);
        for (std::int64_t k = 0; k < rows; ++k) {
            const double y = r.top() + 20 * s * static_cast<double>(k);
            path.moveTo(r.left(), y);
            path.lineTo(r.right(), y);
        }
        painter.drawPath(path);
        break;
    }
    case PatternType::stripes: {
        QPainterPath path;
        const double h = r.height();
        const std::int64_t n = stepCount(r.width() + h, 10 * s);
        for (std::int64_t k = 0; k < n; ++k) {
            const double x = r.left() + 10 * s * static_cast<double>(k);
            path.moveTo(x, r.top());
            path.lineTo(x - h, r.bottom());
        }
        painter.drawPath(path);
        break;
    }
    case PatternType::noise:
        drawNoisePattern(painter, color, r, s, i);
        break;
    }
    painter.restore();
}

void drawNoisePattern(QPainter& painter, const QColor& color, const QRectF& r, double s,
                      double intensity) {
    const std::int64_t count = noise::dotCount(r.width(), r.height(), s, clamp01(intensity),
                                               noise::kPatternAreaPerDot, noise::kPatternMaxDots);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    for (const noise::Sample& sample : noise::samples(noise::kPatternSeed, count)) {
        QColor dot = color;
        dot.setAlphaF(static_cast<float>(color.alphaF() * (0.3 + 0.7 * sample.alphaUnit)));
        painter.fillRect(QRectF(r.left() + r.width() * sample.normalizedX,
                                r.top() + r.height() * sample.normalizedY, s, s),
                         dot);
    }
    painter.restore();
}

} // namespace lumadex::backdrop
