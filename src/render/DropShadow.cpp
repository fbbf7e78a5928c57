#include "render/DropShadow.h"

#include "render/BlurredAlphaMask.h"
#include "render/BlurredRoundedRect.h"
#include "render/ImageFilters.h"
#include "render/PixelBlend.h"

#include <QPaintDevice>
#include <QRegion>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace lumadex {

namespace {

// Lays black at the covered alpha times the opacity over the pixels of `area` (source-over),
// leaving alone what the shape will paint opaque when `skipHidden`.
void shade(QImage& image, QPoint origin, const QRect& area, const ShadowCoverage& coverage,
           double opacity, bool skipHidden) {
    std::array<unsigned, 256> alphaOf{};
    for (int a = 0; a < 256; ++a) {
        alphaOf[static_cast<std::size_t>(a)] = static_cast<unsigned>(std::lround(a * opacity));
    }
    const int width = area.width();
    std::vector<float> values(static_cast<std::size_t>(width));
    std::vector<std::uint8_t> hidden(static_cast<std::size_t>(width), 0);
    for (int y = area.top(); y <= area.bottom(); ++y) {
        if (skipHidden) {
            coverage.hidden(y, area.left(), width, hidden.data());
        }
        auto* line =
            reinterpret_cast<QRgb*>(image.scanLine(y - origin.y())) + (area.left() - origin.x());
        // The coverage is computed only along the runs of pixels the shape leaves visible (the
        // runs found with memchr: most of a row may lie under the shape).
        const std::uint8_t* marks = hidden.data();
        const auto next = [&](int from, int mark) {
            const void* at =
                std::memchr(marks + from, mark, static_cast<std::size_t>(width - from));
            return at == nullptr ? width
                                 : static_cast<int>(static_cast<const std::uint8_t*>(at) - marks);
        };
        for (int start = next(0, 0); start < width; start = next(start, 0)) {
            const int end = next(start, 1);
            coverage.row(y, area.left() + start, end - start, values.data());
            for (int i = start; i < end; ++i) {
                const float v = values[static_cast<std::size_t>(i - start)];
                const int level = v <= 0 ? 0 : v >= 1 ? 255 : static_cast<int>(v * 255 + 0.5f);
                const unsigned a = alphaOf[static_cast<std::size_t>(level)];
                if (a != 0) {
                    line[i] = byteMul(line[i], 255 - a) + (a << 24);
                }
            }
            start = end;
        }
    }
}

// The image the painter draws on, when the shadow can be written into it directly: a detached
// premultiplied image, plain source-over at full opacity, clipped at most to one rectangle
// (narrowed into `area`).
QImage* directTarget(QPainter& painter, QRect& area) {
    auto* image = dynamic_cast<QImage*>(painter.device());
    if (image == nullptr || image->format() != QImage::Format_ARGB32_Premultiplied ||
        !image->isDetached() || painter.compositionMode() != QPainter::CompositionMode_SourceOver ||
        painter.opacity() != 1) {
        return nullptr;
    }
    if (painter.hasClipping()) {
        if (!painter.deviceTransform().isAffine() ||
            painter.deviceTransform().type() > QTransform::TxScale) {
            return nullptr;
        }
        const QRegion clip = painter.deviceTransform().map(painter.clipRegion());
        if (clip.rectCount() != 1) {
            return nullptr;
        }
        // A clip region rounds a fractional rectangle otherwise than the painter's own clip
        // does (position and size apart, against each corner), so only a clip on whole pixels
        // is taken over here; any other is left to the painter.
        const QRectF exact = painter.deviceTransform().mapRect(painter.clipBoundingRect());
        const auto whole = [](qreal v) { return std::abs(v - std::round(v)) < 1e-9; };
        if (!whole(exact.left()) || !whole(exact.top()) || !whole(exact.right()) ||
            !whole(exact.bottom())) {
            return nullptr;
        }
        area &= clip.boundingRect();
    }
    return image;
}

using CoverageMaker =
    std::function<std::unique_ptr<ShadowCoverage>(double sigma, QPointF offset, const QRect& area)>;

// Casts the shadow of a shape whose device bounds are `bounds`: only the part of the shadow
// that can reach the device is computed, row by row, without a full-size mask.
void castShadow(QPainter& painter, const QRectF& bounds, const DropShadow& shadow,
                const CoverageMaker& makeCoverage, ShadowUnderShape under) {
    QPaintDevice* device = painter.device();
    if (device == nullptr || !(shadow.opacity > 0) || !bounds.isValid() ||
        !std::isfinite(shadow.offset.x()) || !std::isfinite(shadow.offset.y())) {
        return;
    }
    const double sigma = std::isfinite(shadow.blur) ? std::max(0.0, shadow.blur / 2) : 0;
    const double margin = gaussianBlurMargin(sigma) + 2;
    const QRectF deviceRect(0, 0, device->width(), device->height());
    QRect area = bounds.translated(shadow.offset)
                     .adjusted(-margin, -margin, margin, margin)
                     .intersected(deviceRect)
                     .toAlignedRect()
                     .intersected(deviceRect.toRect());
    if (area.isEmpty()) {
        return;
    }
    const double opacity = std::min(shadow.opacity, 1.0);
    QImage* target = directTarget(painter, area);
    if (area.isEmpty()) {
        return;
    }
    const std::unique_ptr<ShadowCoverage> coverage = makeCoverage(sigma, shadow.offset, area);
    if (!coverage) {
        return;
    }
    if (target != nullptr) {
        shade(*target, QPoint(0, 0), area, *coverage, opacity, under == ShadowUnderShape::skipped);
        return;
    }
    // Any other device, clip or mode: the shadow as an image of the area, drawn through the
    // painter.
    QImage layer(area.size(), QImage::Format_ARGB32_Premultiplied);
    if (layer.isNull()) {
        return;
    }
    layer.fill(Qt::transparent);
    shade(layer, area.topLeft(), area, *coverage, opacity, under == ShadowUnderShape::skipped);
    painter.save();
    painter.resetTransform();
    painter.drawImage(area.topLeft(), layer);
    painter.restore();
}

} // namespace

void drawShadow(QPainter& painter, const QImage& shape, const QRectF& target,
                const DropShadow& shadow, ShadowUnderShape under) {
    const QRectF bounds = painter.transform().mapRect(target);
    castShadow(
        painter, bounds, shadow,
        [&](double sigma, QPointF offset, const QRect& area) -> std::unique_ptr<ShadowCoverage> {
            auto mask = std::make_unique<BlurredAlphaMask>(shape, bounds, sigma, offset, area);
            if (!mask->isValid()) {
                return nullptr;
            }
            return mask;
        },
        under);
}

void drawRoundedRectShadow(QPainter& painter, const QRectF& rect, double radius,
                           const DropShadow& shadow, ShadowUnderShape under) {
    const QRectF bounds = painter.transform().mapRect(rect);
    castShadow(
        painter, bounds, shadow,
        [&](double sigma, QPointF offset, const QRect& area) {
            return std::make_unique<BlurredRoundedRect>(bounds, radius, sigma, offset, area);
        },
        under);
}

} // namespace lumadex
