#include "capture/overlay/OverlayDimming.h"

#include <QPainter>
#include <QPainterPath>

namespace lumadex {

void dimOutside(QPainter& painter, const QRectF& bounds, const QRectF& revealed,
                const QColor& color) {
    if (revealed.isEmpty()) {
        painter.fillRect(bounds, color);
        return;
    }
    // Odd-even filling leaves the inner rectangle out; it is cut to bounds first, as a window
    // may reach past the display.
    QPainterPath dimmed;
    dimmed.setFillRule(Qt::OddEvenFill);
    dimmed.addRect(bounds);
    dimmed.addRect(revealed.intersected(bounds));
    painter.fillPath(dimmed, color);
}

} // namespace lumadex
