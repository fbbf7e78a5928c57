#pragma once

#include <QImage>
#include <QPointF>
#include <QRgb>
#include <vector>

namespace lumadex {

// Gradients of the backdrop and the light overlays. Colours between two stops are interpolated
// on their unpremultiplied components (red, green, blue and alpha each on its own) and only then
// premultiplied, so a white that fades to clear passes through greys of falling alpha instead of
// staying white. QGradient's default interpolates premultiplied colours, which looks different
// for every stop pair whose alphas differ; hence this small rasteriser of our own.
struct GradientStop {
    double location = 0; // 0 to 1 along the gradient
    double red = 0;      // components 0 to 1, not premultiplied
    double green = 0;
    double blue = 0;
    double alpha = 1;
};

// Stops evenly spaced from 0 to 1 (one stop alone sits at 0).
std::vector<GradientStop> evenlySpaced(std::vector<GradientStop> stops);

// The premultiplied colour at `t`. Before the first stop the first colour, after the last stop
// the last colour. No stops: transparent.
QRgb gradientColorAt(const std::vector<GradientStop>& stops, double t);

// Paints a linear gradient from `start` to `end` (pixel coordinates, top-left origin) over the
// whole image, source-over. With `extend` the end colours continue beyond both ends; without it
// nothing is painted there. A zero-length axis paints nothing.
void fillLinearGradient(QImage& image, QPointF start, QPointF end,
                        const std::vector<GradientStop>& stops, bool extend);

// Paints a radial gradient from radius 0 to `radius` around `center`, source-over, nothing
// outside the circle.
void fillRadialGradient(QImage& image, QPointF center, double radius,
                        const std::vector<GradientStop>& stops);

} // namespace lumadex
