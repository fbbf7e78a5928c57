#include "render/DotGrid.h"

#include "render/PixelBlend.h"

#include <QImage>

#include <algorithm>
#include <cmath>

namespace lumadex {

namespace {

// The painter's image when copies may be written into it directly.
QImage* plainImageTarget(QPainter& painter) {
    QPaintDevice* device = painter.device();
    if (device == nullptr || device->devType() != QInternal::Image) {
        return nullptr;
    }
    auto* image = static_cast<QImage*>(device);
    if (image->format() != QImage::Format_ARGB32_Premultiplied || !image->isDetached() ||
        painter.hasClipping() || !painter.deviceTransform().isIdentity() ||
        painter.compositionMode() != QPainter::CompositionMode_SourceOver ||
        painter.opacity() != 1) {
        return nullptr;
    }
    return image;
}

} // namespace

bool stampDotGrid(QPainter& painter, const QColor& color, QPointF first, double step, double radius,
                  std::int64_t columns, std::int64_t rows) {
    constexpr double kLargestCoordinate = 1e7;
    if (!(radius > 0) || radius > 64 || !(step >= 1) || step > kLargestCoordinate ||
        std::abs(step - std::round(step)) > 1e-9 || !(std::abs(first.x()) < kLargestCoordinate) ||
        !(std::abs(first.y()) < kLargestCoordinate)) {
        return false;
    }
    QImage* image = plainImageTarget(painter);
    if (image == nullptr) {
        return false;
    }
    // One dot painted at the grid's fraction of a pixel, inside a margin of whole pixels.
    const int margin = static_cast<int>(std::ceil(radius)) + 1;
    const double originX = std::floor(first.x());
    const double originY = std::floor(first.y());
    QImage dot(2 * margin + 1, 2 * margin + 1, QImage::Format_ARGB32_Premultiplied);
    if (dot.isNull()) {
        return false;
    }
    dot.fill(Qt::transparent);
    {
        QPainter dotPainter(&dot);
        dotPainter.setRenderHints(painter.renderHints());
        dotPainter.setPen(Qt::NoPen);
        dotPainter.setBrush(color);
        dotPainter.drawEllipse(QPointF(margin + first.x() - originX, margin + first.y() - originY),
                               radius, radius);
    }
    const int whole = static_cast<int>(std::round(step));
    for (std::int64_t c = 0; c < columns; ++c) {
        const std::int64_t left = static_cast<std::int64_t>(originX) + whole * c - margin;
        if (left >= image->width()) {
            break;
        }
        for (std::int64_t row = 0; row < rows; ++row) {
            const std::int64_t top = static_cast<std::int64_t>(originY) + whole * row - margin;
            if (top >= image->height()) {
                break;
            }
            for (int y = 0; y < dot.height(); ++y) {
                const std::int64_t ty = top + y;
                if (ty < 0 || ty >= image->height()) {
                    continue;
                }
                const auto* source = reinterpret_cast<const QRgb*>(dot.constScanLine(y));
                auto* target = reinterpret_cast<QRgb*>(image->scanLine(static_cast<int>(ty)));
                const int from = static_cast<int>(std::max<std::int64_t>(0, -left));
                const int to =
                    static_cast<int>(std::min<std::int64_t>(dot.width(), image->width() - left));
                for (int x = from; x < to; ++x) {
                    if (source[x] != 0) {
                        target[left + x] = sourceOver(source[x], target[left + x]);
                    }
                }
            }
        }
    }
    return true;
}

} // namespace lumadex
