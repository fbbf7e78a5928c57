#pragma once

#include <QRectF>
#include <functional>

class QPainter;

namespace lumadex {

// Paints what `draw` draws within `bounds` as one group at `opacity`: the layers are composed
// first and the result faded once, so a stroke over a fill does not let the fill show through
// (what painting each layer at that opacity would do).
void paintTransparencyLayer(QPainter& painter, const QRectF& bounds, double opacity,
                            const std::function<void(QPainter&)>& draw);

} // namespace lumadex
