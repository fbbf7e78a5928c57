#include "render/AnnotationPainter.h"

#include "render/ImageRotation.h"
#include "render/RenderBitmap.h"
#include "render/TextLabelPainter.h"

#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace lumadex::annotations {

namespace {

// Coordinates beyond this many pixels lie far outside any canvas the renderer makes; such
// annotations (and non-finite ones from damaged documents) are skipped instead of being handed
// to the rasteriser.
constexpr double kCoordinateLimit = 1e7;

bool sane(double v) {
    return std::isfinite(v) && std::abs(v) <= kCoordinateLimit;
}

bool sane(QPointF p) {
    return sane(p.x()) && sane(p.y());
}

bool sane(const QRectF& r) {
    return sane(r.x()) && sane(r.y()) && sane(r.width()) && sane(r.height());
}

double lineWidth(double strokeWidth, double s) {
    const double w = strokeWidth * s;
    return sane(w) && w > 0 ? w : 0;
}

QPen strokePen(const QColor& color, double width, Qt::PenCapStyle cap = Qt::FlatCap,
               Qt::PenJoinStyle join = Qt::MiterJoin) {
    QPen pen(color, width, Qt::SolidLine, cap, join);
    return pen;
}

} // namespace

Scales scalesOf(const CanvasRenderGeometry& geometry) {
    if (!geometry.isValid()) {
        return {};
    }
    Scales k;
    k.sx = geometry.targetSize.width() / geometry.referenceCanvasSize.width();
    k.sy = geometry.targetSize.height() / geometry.referenceCanvasSize.height();
    k.s = (k.sx + k.sy) / 2;
    return k;
}

QColor withAlpha(const CodableColor& color, double alpha) {
    QColor c = color.color();
    c.setAlphaF(static_cast<float>(std::isnan(alpha) ? 0 : std::clamp(alpha, 0.0, 1.0)));
    return c;
}

std::optional<QImage> renderAnnotations(const QImage& image, const std::vector<AnyAnnotation>& list,
                                        const CanvasRenderGeometry& geometry, QSizeF size) {
    std::optional<QImage> canvas = makeRenderBitmap(size);
    if (!canvas) {
        return std::nullopt;
    }
    QPainter painter(&*canvas);
    if (!painter.isActive()) {
        return std::nullopt;
    }
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    if (!image.isNull()) {
        if (image.size() == canvas->size()) {
            painter.drawImage(QPointF(0, 0), image);
        } else {
            painter.drawImage(QRectF(canvas->rect()), image);
        }
    }
    drawAnnotations(painter, list, geometry);
    painter.end();
    return canvas;
}

void drawAnnotations(QPainter& painter, const std::vector<AnyAnnotation>& list,
                     const CanvasRenderGeometry& geometry) {
    const Scales k = scalesOf(geometry);
    for (const AnyAnnotation& annotation : list) {
        drawAnnotation(painter, annotation, k);
    }
}

void drawAnnotation(QPainter& painter, const AnyAnnotation& annotation, const Scales& k) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    std::visit(
        [&](const auto& value) {
            using T = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<T, ArrowAnnotation>) {
                drawArrow(painter, value, k);
            } else if constexpr (std::is_same_v<T, RectangleAnnotation>) {
                drawRectangle(painter, value, k);
            } else if constexpr (std::is_same_v<T, CircleAnnotation>) {
                drawCircle(painter, value, k);
            } else if constexpr (std::is_same_v<T, TextAnnotation>) {
                drawText(painter, value, k);
            } else if constexpr (std::is_same_v<T, NumberAnnotation>) {
                drawNumber(painter, value, k);
            } else if constexpr (std::is_same_v<T, BrushAnnotation>) {
                drawBrush(painter, value, k);
            } else if constexpr (std::is_same_v<T, EmojiAnnotation>) {
                drawEmoji(painter, value, k);
            } else if constexpr (std::is_same_v<T, MeasurementAnnotation>) {
                drawMeasurement(painter, value, k);
            }
            // Blur regions are applied before this stage.
        },
        annotation.value());
    painter.restore();
}

void drawArrow(QPainter& painter, const ArrowAnnotation& arrow, const Scales& k) {
    const QPointF a = k.map(arrow.startPoint);
    const QPointF b = k.map(arrow.endPoint);
    if (!sane(a) || !sane(b)) {
        return;
    }
    const QPointF d = b - a;
    const double length2 = d.x() * d.x() + d.y() * d.y();
    if (!(length2 > 0)) {
        return;
    }
    const double length = std::sqrt(length2);
    const QPointF u = d / length;
    const QPointF n(-u.y(), u.x());
    const QColor color = arrow.color.color();
    const double h = std::max(arrow.strokeWidth * 4, 12.0) * k.s;
    if (!sane(h)) {
        return;
    }
    painter.setPen(strokePen(color, lineWidth(arrow.strokeWidth, k.s), Qt::RoundCap));
    painter.drawLine(a, b - u * (h * 0.8));
    const QPointF m = b - u * h;
    QPainterPath head;
    head.setFillRule(Qt::WindingFill);
    head.moveTo(b);
    head.lineTo(m + n * (h * 0.5));
    head.lineTo(m - n * (h * 0.5));
    head.closeSubpath();
    painter.fillPath(head, color);
}

void drawRectangle(QPainter& painter, const RectangleAnnotation& rectangle, const Scales& k) {
    const QRectF r(rectangle.bounds.x() * k.sx, rectangle.bounds.y() * k.sy,
                   rectangle.bounds.width() * k.sx, rectangle.bounds.height() * k.sy);
    if (!sane(r)) {
        return;
    }
    // Negative sizes are drawn over the rectangle they span; the corner radius is limited to
    // half the shorter side.
    const QRectF box = r.normalized();
    const double radius = std::min(
        std::max(0.0, sane(rectangle.cornerRadius * k.s) ? rectangle.cornerRadius * k.s : 0.0),
        std::min(box.width(), box.height()) / 2);
    if (rectangle.rotation != 0 && std::isfinite(rectangle.rotation)) {
        painter.translate(r.center());
        painter.rotate(rectangle.rotation);
        painter.translate(-r.center());
    }
    QPainterPath path;
    path.addRoundedRect(box, radius, radius);
    const QColor color = rectangle.color.color();
    if (rectangle.fillMode != FillMode::stroke) {
        painter.fillPath(path, withAlpha(rectangle.color, 0.3));
    }
    if (rectangle.fillMode != FillMode::fill) {
        painter.strokePath(path, strokePen(color, lineWidth(rectangle.strokeWidth, k.s)));
    }
}

void drawCircle(QPainter& painter, const CircleAnnotation& circle, const Scales& k) {
    const QPointF c = k.map(circle.center);
    const double rho = circle.radius * k.s;
    if (!sane(c) || !sane(rho)) {
        return;
    }
    const QRectF square(c.x() - rho, c.y() - rho, 2 * rho, 2 * rho);
    QPainterPath path;
    path.addEllipse(square.normalized());
    if (circle.fillMode != FillMode::stroke) {
        painter.fillPath(path, withAlpha(circle.color, 0.3));
    }
    if (circle.fillMode != FillMode::fill) {
        painter.strokePath(path,
                           strokePen(circle.color.color(), lineWidth(circle.strokeWidth, k.s)));
    }
}

void drawBrush(QPainter& painter, const BrushAnnotation& brush, const Scales& k) {
    std::vector<QPointF> q;
    q.reserve(std::min(brush.points.size(), BrushAnnotation::maxPoints));
    for (const QPointF& p : brush.points) {
        if (q.size() >= BrushAnnotation::maxPoints) {
            break;
        }
        const QPointF mapped = k.map(p);
        if (sane(mapped)) {
            q.push_back(mapped);
        }
    }
    const QColor color = withAlpha(brush.color, brush.isHighlighter ? 0.4 : 1.0);
    if (q.empty()) {
        return;
    }
    if (q.size() == 1) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(color);
        painter.drawEllipse(QRectF(q[0].x() - 2 * k.s, q[0].y() - 2 * k.s, 4 * k.s, 4 * k.s));
        return;
    }
    QPainterPath path;
    path.moveTo(q[0]);
    if (q.size() == 2) {
        path.lineTo(q[1]);
    } else {
        path.lineTo((q[0] + q[1]) / 2);
        for (std::size_t i = 1; i + 1 < q.size(); ++i) {
            path.quadTo(q[i], (q[i] + q[i + 1]) / 2);
        }
        path.lineTo(q.back());
    }
    painter.strokePath(
        path, strokePen(color, lineWidth(brush.strokeWidth, k.s), Qt::RoundCap, Qt::RoundJoin));
}

QSize rotatedSize(QSizeF size, double theta) {
    const double c = std::abs(std::cos(theta));
    const double s = std::abs(std::sin(theta));
    const auto side = [](double v) {
        const double nearest = std::round(v);
        const double snapped = std::abs(v - nearest) <= 0.0001 ? nearest : std::ceil(v);
        return static_cast<int>(std::clamp(snapped, 1.0, 2147483647.0));
    };
    return {side(size.width() * c + size.height() * s), side(size.width() * s + size.height() * c)};
}

std::optional<QImage> rotateImage(const QImage& image, double degrees,
                                  const BitmapSource& bitmaps) {
    const double a = std::fmod(degrees, 360.0);
    if (!std::isfinite(a) || std::abs(a) <= 0.0001) {
        return image;
    }
    const double theta = a * std::numbers::pi / 180;
    const QSize size = rotatedSize(QSizeF(image.size()), theta);
    std::optional<QImage> canvas = bitmaps ? bitmaps(size) : makeRenderBitmap(size);
    if (!canvas) {
        return std::nullopt;
    }
    drawTurnedImage(image, *canvas, theta);
    return canvas;
}

} // namespace lumadex::annotations
