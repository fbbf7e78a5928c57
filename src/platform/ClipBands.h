#pragma once

#include <QPoint>
#include <QRect>
#include <functional>

class QImage;
class QPainter;

namespace lumadex {

// Runs `draw` once for each band of the painter's clip that meets `deviceArea` (in device
// pixels), with the clip narrowed to that band: one rectangle at most `bandRows` rows tall.
//
// Why: a drag step repaints a region of many strips (the moved annotation, guide lines). Under
// such a clip Qt's raster engine turns every drawing into spans, and from about 96 spans a call
// it splits them over its global thread pool and waits for the pool; on one core, or with the
// pool's threads asleep, that hand-over costs far more than the drawing. Under one short
// rectangle an image copy takes the engine's direct path, and a fill or a scaled image makes
// too few spans to be split (one a row). Antialiased shapes make several spans a row: give them
// shorter bands. The pixels are the same as one `draw` under the whole clip.
void paintInClipBands(QPainter& painter, const QRect& deviceArea, const std::function<void()>& draw,
                      int bandRows = 64);

// `image` one to one on the device's pixels at `deviceTopLeft` (the painter's transform is set
// aside for it), drawn band by band as above.
void drawImageInClipBands(QPainter& painter, QPoint deviceTopLeft, const QImage& image);

} // namespace lumadex
