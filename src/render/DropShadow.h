#pragma once

#include <QImage>
#include <QPainter>
#include <QPointF>
#include <QRectF>

namespace lumadex {

// A soft drop shadow cast by a shape: black at `opacity`, blurred by `blur` (as a shadow's blur
// is given: the Gaussian's standard deviation is half of it) and moved by `offset`.
struct DropShadow {
    double blur = 0;
    double opacity = 0;
    QPointF offset;
};

// Whether the shape is painted opaque over its shadow right after: the shadow is then left out
// under the shape's opaque pixels, where it could never be seen.
enum class ShadowUnderShape { painted, skipped };

// Paints the shadow that `shape` (a premultiplied image whose alpha is the shape) casts when
// drawn into `target`. Only the part of the shadow that can reach the painter's device is
// computed, so a huge shape costs no more than the canvas. The shape's alpha alone is blurred, at
// a resolution a quarter of the blur's deviation (the blur keeps nothing finer).
void drawShadow(QPainter& painter, const QImage& shape, const QRectF& target,
                const DropShadow& shadow, ShadowUnderShape under = ShadowUnderShape::painted);

// The same for a rounded rectangle filled opaque, computed from its outline.
void drawRoundedRectShadow(QPainter& painter, const QRectF& rect, double radius,
                           const DropShadow& shadow,
                           ShadowUnderShape under = ShadowUnderShape::painted);

} // namespace lumadex
