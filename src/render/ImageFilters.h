#pragma once

// Pixel filters on premultiplied ARGB32 images that work on one area at a time: they read the
// pixels the effect needs around the area and return only the area, so a filter over a small
// region costs in proportion to that region, not to the whole image.

#include <QImage>
#include <QPointF>
#include <QRect>
#include <vector>

namespace lumadex {

// What a blur sees beyond the image's edges: transparent pixels (blur regions fade towards
// transparency at the border) or the edge pixels repeated outward (backdrops stay solid).
enum class BlurEdge { transparent, clamp };

// How far a Gaussian blur of this radius reaches: three standard deviations, rounded up.
int gaussianBlurMargin(double radius);
// The factor by which a blur of this radius is computed at reduced resolution (1: full).
int gaussianBlurDownscale(double radius);

// The Gaussian blur of `image` over `area` (clipped to the image), with standard deviation equal
// to `radius` in pixels. Returns an image of the clipped area's size; a radius of 0 or less
// returns the area unchanged. Very wide blurs are computed at a reduced resolution, where the
// difference cannot be seen, so their cost stays bounded.
QImage gaussianBlurArea(const QImage& image, const QRect& area, double radius, BlurEdge edge);

// The whole image blurred.
QImage gaussianBlur(const QImage& image, double radius, BlurEdge edge);

// Blurs the whole image in place (edges as `edge` says). Blurs wider than a few pixels run on a
// copy reduced by a factor of about a third of the radius, widened back by linear interpolation
// straight into the image: the blur keeps nothing finer than that, so the difference stays
// within a level or two while the work falls by the factor squared. Pixels inside `skipped` may
// be left as they were (a caller that paints over them opaque saves their work); every other
// pixel gets the whole image's blur. Returns false when the working memory cannot be had (the
// image is then unchanged).
bool gaussianBlurInPlace(QImage& image, double radius, BlurEdge edge,
                         const QRect& skipped = QRect());
// The parts of `area` outside `hole`: the rows above and below it whole, and beside it the
// columns to its left and right; `area` itself when they do not meet.
std::vector<QRect> rectsAround(const QRect& area, const QRect& hole);
// The reduction factor gaussianBlurInPlace uses for this radius (1: full resolution).
int reducedBlurFactor(double radius);

// Square cells of `cellSize` pixels on a grid whose lines pass through `gridOrigin`; each cell
// takes the mean of the image's pixels inside it (cells cut by the image border average only the
// pixels inside). Returns the result over `area` (clipped to the image).
QImage pixellateArea(const QImage& image, const QRect& area, double cellSize, QPointF gridOrigin);

} // namespace lumadex
