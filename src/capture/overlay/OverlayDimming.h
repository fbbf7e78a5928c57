#pragma once

#include <QColor>
#include <QRectF>

class QPainter;

namespace lumadex {

// Lays the dimming colour over bounds except the revealed rectangle (which may be empty), so the
// still below is drawn once and shows undimmed there. Uses the painter's composition mode and
// clip as they stand.
void dimOutside(QPainter& painter, const QRectF& bounds, const QRectF& revealed,
                const QColor& color);

} // namespace lumadex
