#pragma once

#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <optional>

namespace lumadex {

// The rules of the recognised-text overlay, apart from its views.
namespace ocroverlay {

// A highlight's box in the overlay (origin top-left, y down) from the line's bounds (fractions
// of the image, origin bottom-left) scaled by the overlay's size.
QRectF highlightRect(const QRectF& bounds, QSizeF scale);

// The number badge's centre: 12 right of and 10 below the box's top-left corner.
QPointF numberBadgeCentre(const QRectF& box);

// "Click to copy: ", the first 50 characters of the text, then "..." whatever the length.
QString highlightToolTip(const QString& text);

// How a highlight looks in its state: fill and border opacity of the accent colour, border
// width, and whether the number badge shows.
struct HighlightLook {
    double fillOpacity;
    double borderOpacity;
    double borderWidth;
    bool showsNumber;

    bool operator==(const HighlightLook&) const = default;
};
HighlightLook highlightLook(bool isSelected, bool isHovered);

// The dragged rectangle between the drag's start and the pointer.
QRectF dragRect(QPointF start, QPointF current);

// What a release writes: the rectangle as fractions of the covered area (origin top-left), when
// it is wider and taller than 10 points; nothing for a smaller one or an empty area. Not clamped.
std::optional<QRectF> releasedSelection(const QRectF& rect, QSizeF container);

// "60 × 40": the size with its fractions dropped.
QString selectionSizeText(QSizeF size);

// The size label's centre: 20 below the rectangle's lower edge, centred on it.
QPointF selectionSizeLabelCentre(const QRectF& rect);

} // namespace ocroverlay
} // namespace lumadex
