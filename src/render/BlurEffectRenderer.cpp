#include "render/BlurEffectRenderer.h"

#include "model/geometry.h"
#include "render/ImageFilters.h"
#include "render/SerialQueue.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>

namespace lumadex {

namespace {

// Intensities are stored as given; a NaN counts as full strength (a region meant to hide
// something keeps hiding it) and the rest is held to a range whose buckets fit 64 bits.
double usableIntensity(double intensity) {
    if (std::isnan(intensity)) {
        return 1;
    }
    return std::clamp(intensity, -1e6, 1e6);
}

// A strength that is never NaN, never below `floor` and never above `limit`.
double limited(double value, double floor, double limit) {
    if (std::isnan(value)) {
        return std::max(floor, limit);
    }
    return std::max(floor, std::min(value, limit));
}

QImage premultiplied(const QImage& image) {
    return image.format() == QImage::Format_ARGB32_Premultiplied
               ? image
               : image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// The mask of `rects` over `area` only: pixel (0, 0) of the result is area.topLeft().
QImage maskOver(const std::vector<QRectF>& rects, const QRect& area) {
    QImage mask(area.size(), QImage::Format_Grayscale8);
    if (mask.isNull()) {
        return mask;
    }
    mask.fill(0);
    QPainter painter(&mask);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.translate(-area.x(), -area.y());
    for (const QRectF& rect : rects) {
        painter.fillRect(rect, Qt::white);
    }
    return mask;
}

// Black at `alpha` composited source-over onto the area of `image`.
QImage solidCover(const QImage& image, const QRect& area, double alpha) {
    QImage out = image.copy(area);
    const int a = static_cast<int>(std::lround(std::clamp(alpha, 0.0, 1.0) * 255));
    const int keep = 255 - a;
    for (int y = 0; y < out.height(); ++y) {
        uchar* p = out.scanLine(y);
        for (int x = 0; x < out.width() * 4; x += 4) {
            p[x + 0] = static_cast<uchar>((p[x + 0] * keep + 127) / 255);
            p[x + 1] = static_cast<uchar>((p[x + 1] * keep + 127) / 255);
            p[x + 2] = static_cast<uchar>((p[x + 2] * keep + 127) / 255);
            p[x + 3] = static_cast<uchar>(a + (p[x + 3] * keep + 127) / 255);
        }
    }
    return out;
}

// Where the mask is white the effect replaces the working image, where it is black the working
// image stays as it is (bit for bit), and grey edges mix the two. Runs of one mask value are
// handled at once: a region's inside is a straight copy.
void blend(QImage& working, const QImage& effect, const QImage& mask, const QRect& area) {
    for (int y = 0; y < area.height(); ++y) {
        uchar* c = working.scanLine(area.y() + y) + 4 * area.x();
        const uchar* f = effect.constScanLine(y);
        const uchar* m = mask.constScanLine(y);
        for (int x = 0; x < area.width();) {
            const int w = m[x];
            int end = x + 1;
            const std::uint64_t eight = 0x0101010101010101ULL * static_cast<std::uint64_t>(w);
            for (std::uint64_t next = 0; end + 8 <= area.width(); end += 8) {
                std::memcpy(&next, m + end, 8);
                if (next != eight) {
                    break;
                }
            }
            while (end < area.width() && m[end] == w) {
                ++end;
            }
            if (w == 255) {
                std::memcpy(c + 4 * x, f + 4 * x, 4 * static_cast<std::size_t>(end - x));
            } else if (w != 0) {
                for (int k = 4 * x; k < 4 * end; ++k) {
                    c[k] = static_cast<uchar>((f[k] * w + c[k] * (255 - w) + 127) / 255);
                }
            }
            x = end;
        }
    }
}

bool usable(const QImage& image, QSizeF pointSize, const std::vector<BlurAnnotation>& blurs,
            const CanvasToImageMapping& mapping) {
    const auto positiveFinite = [](double v) { return std::isfinite(v) && v > 0; };
    return !blurs.empty() && positiveFinite(mapping.canvasSize.width()) &&
           positiveFinite(mapping.canvasSize.height()) && !image.isNull() &&
           positiveFinite(pointSize.width()) && positiveFinite(pointSize.height()) &&
           mapping.isValid();
}

} // namespace

BlurEffectRenderer& BlurEffectRenderer::shared() {
    static BlurEffectRenderer renderer; // thread-safe initialisation on first use
    return renderer;
}

BlurEffectRenderer::BlurEffectRenderer() {
    makeSerialQueue(renderQueue_, QStringLiteral("com.lumadex.blureffectrenderer"));
}

double BlurEffectRenderer::gaussianRadius(double intensity, double scale, double limit) {
    return limited((5 + 25 * usableIntensity(intensity)) * scale, 0, limit);
}

double BlurEffectRenderer::pixelCellSize(double intensity, double scale, double limit) {
    const double cell = std::max(4.0, (4 + 28 * usableIntensity(intensity)) * scale);
    return limited(cell, 1, limit);
}

double BlurEffectRenderer::solidAlpha(double intensity) {
    const double i = usableIntensity(intensity);
    return i <= 0 ? 0.7 : 0.7 + 0.3 * std::min(1.0, i);
}

BlurEffectRenderer::RenderGroupKey BlurEffectRenderer::keyOf(const BlurAnnotation& blur) {
    const double i = usableIntensity(blur.intensity);
    double amount = 0;
    switch (blur.blurType) {
    case BlurType::gaussian:
        amount = (5 + 25 * i) * 10;
        break;
    case BlurType::pixelate:
        amount = (4 + 28 * i) * 10;
        break;
    case BlurType::solid:
        amount = i * 100;
        break;
    }
    return {blur.blurType, std::llround(amount)};
}

BlurEffectRenderer::Groups
BlurEffectRenderer::groupBlurs(const std::vector<BlurAnnotation>& blurs) {
    Groups groups;
    for (const BlurAnnotation& blur : blurs) {
        groups[keyOf(blur)].push_back(blur);
    }
    return groups;
}

std::optional<QImage> BlurEffectRenderer::makeMask(const std::vector<QRectF>& rects, int width,
                                                   int height) {
    if (width <= 0 || height <= 0) {
        return std::nullopt;
    }
    QImage mask = maskOver(rects, QRect(0, 0, width, height));
    if (mask.isNull()) {
        return std::nullopt;
    }
    return mask;
}

Picture BlurEffectRenderer::applyBlurs(const Picture& image,
                                       const std::vector<BlurAnnotation>& blurs, bool /*flipped*/,
                                       const CanvasToImageMapping& mapping) {
    if (!usable(image.pixels, image.pointSize, blurs, mapping)) {
        return image;
    }
    QImage working = image.pixels.format() == QImage::Format_ARGB32_Premultiplied
                         ? image.pixels.copy()
                         : premultiplied(image.pixels);
    if (working.isNull() || !applyBlursInPlace(working, image.pointSize, blurs, mapping)) {
        return image;
    }
    return Picture{working, image.pointSize};
}

BlurEffectRenderer::Plan BlurEffectRenderer::planFor(QSize pixels, QSizeF pointSize,
                                                     const std::vector<BlurAnnotation>& blurs,
                                                     const CanvasToImageMapping& mapping) {
    Plan plan;
    const int width = pixels.width();
    const int height = pixels.height();
    const double psx = width / pointSize.width();
    const double psy = height / pointSize.height();
    const double p = (psx + psy) / 2;
    const QRectF target = geometry::standardized(mapping.imageRect);
    const double m = (target.width() / mapping.canvasSize.width() +
                      target.height() / mapping.canvasSize.height()) /
                     2;
    const double scale = m * p;
    const double diagonal = std::hypot(width, height);
    // The screenshot's rectangle in pixels: the pixellation grid passes through its centre.
    plan.gridOrigin =
        QPointF((target.x() + target.width() / 2) * psx, (target.y() + target.height() / 2) * psy);

    for (const auto& [key, list] : groupBlurs(blurs)) {
        Pass pass;
        pass.type = key.type;
        for (const BlurAnnotation& blur : list) {
            const std::optional<QRectF> mapped = mapping.mapRect(blur.bounds);
            if (!mapped) {
                continue;
            }
            // Clip to the image in floating point, so huge or infinite bounds cannot overflow;
            // a region with a NaN edge is dropped.
            const double edges[] = {mapped->left() * psx, mapped->top() * psy,
                                    mapped->right() * psx, mapped->bottom() * psy};
            if (std::ranges::any_of(edges, [](double v) { return std::isnan(v); })) {
                continue;
            }
            const double x0 = std::max(0.0, edges[0]);
            const double y0 = std::max(0.0, edges[1]);
            const double x1 = std::min<double>(width, edges[2]);
            const double y1 = std::min<double>(height, edges[3]);
            if (!(x1 > x0) || !(y1 > y0)) {
                continue;
            }
            pass.rects.emplace_back(x0, y0, x1 - x0, y1 - y0);
        }
        if (pass.rects.empty()) {
            continue;
        }
        QRectF bounds = pass.rects.front();
        for (const QRectF& r : pass.rects) {
            bounds = geometry::united(bounds, r);
        }
        const int left = static_cast<int>(std::floor(bounds.left()));
        const int top = static_cast<int>(std::floor(bounds.top()));
        pass.area = QRect(left, top, static_cast<int>(std::ceil(bounds.right())) - left,
                          static_cast<int>(std::ceil(bounds.bottom())) - top);
        const double i = list.front().intensity;
        switch (key.type) {
        case BlurType::gaussian:
            pass.strength = gaussianRadius(i, scale, diagonal);
            pass.reach = gaussianBlurMargin(pass.strength);
            break;
        case BlurType::pixelate:
            pass.strength = pixelCellSize(i, scale, diagonal);
            // A cell that meets the area lies within one cell of it.
            pass.reach = static_cast<int>(std::ceil(pass.strength)) + 1;
            break;
        case BlurType::solid:
            pass.strength = solidAlpha(i);
            break;
        }
        plan.passes.push_back(std::move(pass));
    }
    return plan;
}

void BlurEffectRenderer::applyPass(const QImage& source, QPoint sourceOrigin, QImage& target,
                                   QPoint targetOrigin, const Pass& pass, QPointF gridOrigin) {
    const QRect area = pass.area.translated(-sourceOrigin);
    QImage effect;
    switch (pass.type) {
    case BlurType::gaussian:
        effect = gaussianBlurArea(source, area, pass.strength, BlurEdge::transparent);
        break;
    case BlurType::pixelate:
        effect = pixellateArea(source, area, pass.strength, gridOrigin - sourceOrigin);
        break;
    case BlurType::solid:
        effect = solidCover(source, area, pass.strength);
        break;
    }
    const QRect targetArea = pass.area.translated(-targetOrigin);
    std::vector<QRectF> rects;
    rects.reserve(pass.rects.size());
    for (const QRectF& r : pass.rects) {
        rects.push_back(r.translated(-targetOrigin));
    }
    const QImage mask = maskOver(rects, targetArea);
    if (effect.size() != targetArea.size() || mask.isNull()) {
        std::fprintf(stderr, "[BlurEffectRenderer] could not apply a group; skipped\n");
        return;
    }
    blend(target, effect, mask, targetArea);
}

void BlurEffectRenderer::run(QImage& working, QPoint origin, const Plan& plan) {
    runSynchronously(renderQueue_, [&] {
        for (const Pass& pass : plan.passes) {
            applyPass(working, origin, working, origin, pass, plan.gridOrigin);
        }
    });
}

bool BlurEffectRenderer::applyBlursInPlace(QImage& working, QSizeF pointSize,
                                           const std::vector<BlurAnnotation>& blurs,
                                           const CanvasToImageMapping& mapping) {
    if (!usable(working, pointSize, blurs, mapping) ||
        working.format() != QImage::Format_ARGB32_Premultiplied) {
        return false;
    }
    run(working, QPoint(0, 0), planFor(working.size(), pointSize, blurs, mapping));
    return true;
}

std::optional<BlurEffectRenderer::Patch>
BlurEffectRenderer::applyBlursToPatch(const Picture& image,
                                      const std::vector<BlurAnnotation>& blurs,
                                      const CanvasToImageMapping& mapping) {
    if (!usable(image.pixels, image.pointSize, blurs, mapping)) {
        return std::nullopt;
    }
    const Plan plan = planFor(image.pixels.size(), image.pointSize, blurs, mapping);
    if (plan.passes.empty()) {
        return std::nullopt;
    }
    QRect changed;
    for (const Pass& pass : plan.passes) {
        changed = changed.united(pass.area);
    }
    if (plan.passes.size() == 1 && image.pixels.format() == QImage::Format_ARGB32_Premultiplied) {
        // One pass reads only the picture itself: it reads it in place, and only the changed
        // rectangle is copied, to be blended into.
        QImage patch = image.pixels.copy(changed);
        if (patch.isNull()) {
            return std::nullopt;
        }
        runSynchronously(renderQueue_, [&] {
            applyPass(image.pixels, QPoint(0, 0), patch, changed.topLeft(), plan.passes.front(),
                      plan.gridOrigin);
        });
        return Patch{std::move(patch), changed};
    }
    // Every pass reads the pixels within its reach around its area, earlier passes' results
    // included; a copy of all of those, cut by the image's own edges only, gives each pass
    // exactly what it would read in the whole image.
    QRect read;
    for (const Pass& pass : plan.passes) {
        read = read.united(pass.area.adjusted(-pass.reach, -pass.reach, pass.reach, pass.reach));
    }
    read = read.intersected(image.pixels.rect());
    QImage working = premultiplied(image.pixels.copy(read));
    if (working.isNull()) {
        return std::nullopt;
    }
    run(working, read.topLeft(), plan);
    return Patch{working.copy(changed.translated(-read.topLeft())), changed};
}

} // namespace lumadex
