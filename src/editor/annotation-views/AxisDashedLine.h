#pragma once

#include <QRectF>
#include <span>

class QColor;
class QPainter;

namespace lumadex {

// A dashed line along one axis of the item's space: its centre across, its width, the stretch
// along it to draw and the dash pattern in the item's units (on, off, ...: an even count; none
// for a solid line), counted from 0 along the line. Only what lies inside `limits` is drawn.
struct AxisDashedLine {
    bool isHorizontal = true;
    double position = 0;
    double width = 1;
    double from = 0;
    double to = 0;
    std::span<const double> pattern;
    QRectF limits;
};

// Draws the line as the toolkit's dasher outlines it (flat ends, the pattern scaled with the
// zoom) and fills it antialiased. Wherever the painter's transform keeps the line along the
// device's axes, the covered device pixels are worked out directly, built as one small image
// and copied in: the dasher strokes every dash as a path of its own, which made a drag step
// among many annotations spend half its time dashing the alignment guides. Elsewhere the
// dasher's outline is filled. A pattern with an odd count, a negative length or no dash at all
// draws nothing.
void paintAxisDashedLine(QPainter& painter, const AxisDashedLine& line, const QColor& color);

} // namespace lumadex
