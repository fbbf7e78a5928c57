#pragma once

#include <QColor>
#include <QImage>

// Small synthetic images with one measurable property each, and the measures themselves.
namespace lumadex::test {

// Every pixel the same premultiplied colour.
QImage constantImage(int width, int height, QRgb premultiplied);
// Grey `left` on the left half, grey `right` on the right half, with `noise` grey levels of
// seeded Gaussian noise on top (0 for none).
QImage stepEdge(int width, int height, int left, int right, double noise = 0.0);
// A horizontal ramp whose grey runs from `low` to `high`, tinted slightly.
QImage lowContrastRamp(int width, int height, int low, int high);
// Seeded random colours and alpha, a stand-in for any screenshot.
QImage randomImage(int width, int height);

int grey(const QImage& image, int x, int y);
// Mean and standard deviation of the grey of a rectangle.
struct Spread {
    double mean;
    double deviation;
};
Spread spread(const QImage& image, const QRect& area);
// Mean of (max - min) of the colour channels over a rectangle: how colourful it is.
double meanChroma(const QImage& image, const QRect& area);

} // namespace lumadex::test
