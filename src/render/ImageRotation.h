#pragma once

#include <QImage>

namespace lumadex {

// Draws `source` into `target` (both premultiplied ARGB32), centred on the target's centre and
// turned by `radians` (clockwise as seen) about it. Each target pixel takes the bilinear mean of
// the four source pixels around its centre, with transparency beyond the source, so the turned
// edges fade over one pixel. Only the pixels in and just around the turned picture are sampled
// (replaced, not blended); the rest of the target is made transparent, so it may hold anything
// before. Replaces what a painter would do with a rotated, smoothly transformed image at a small
// fraction of its cost.
void drawTurnedImage(const QImage& source, QImage& target, double radians);

} // namespace lumadex
