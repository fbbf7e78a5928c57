#pragma once

// The rules of the region selection overlay, apart from any widget. Everything is in the
// overlay's own coordinates: points, origin at its top-left corner, y downwards; "top" is the
// edge nearer the top of the screen.

#include <QImage>
#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QSizeF>
#include <array>
#include <optional>

namespace lumadex::region {

// The eight handles of an adjustable selection, in hit-test order: where two overlap (a
// selection smaller than 30 points), the earlier one wins.
enum class Handle { topLeft, top, topRight, right, bottomRight, bottom, bottomLeft, left };

inline constexpr double dragThreshold = 5;       // points a press may travel and stay a click
inline constexpr double minimumSelection = 10;   // smallest side a drag or resize accepts
inline constexpr double handleSize = 10;         // side of a drawn handle
inline constexpr double handleHitDistance = 15;  // hit within this on both axes
inline constexpr QSizeF magnifierSize{130, 150}; // the magnifier's frame
inline constexpr double magnifierOffset = 24;    // from the pointer
inline constexpr double magnifierSampleRadius = 14;

// The rectangle spanned by two points, normalised.
QRectF spannedRect(const QPointF& a, const QPointF& b);

// The handle points of a selection, in hit-test order.
std::array<QPointF, 8> handlePoints(const QRectF& selection);
std::optional<Handle> handleAt(const QRectF& selection, const QPointF& point);

// The selection with the handle's edges moved to the point and re-normalised; nothing when a
// side would be shorter than the minimum (the event then changes nothing). Not clamped.
std::optional<QRectF> resizedSelection(const QRectF& selection, Handle handle,
                                       const QPointF& point);

// The selection moved by delta, then held inside the view; its size never changes.
QRectF movedSelection(const QRectF& selection, const QPointF& delta, const QSizeF& view);

// Whether a finished drag chose its rectangle: it passed the threshold and is at least
// minimum x minimum.
bool isAcceptedDrag(bool didDrag, const QRectF& selection);

// "W × H": each side's absolute value in points, truncated.
QString dimensionLabelText(const QRectF& selection);
// The size label's frame for a text of textSize: below the selection, above it when it would
// leave the view's bottom; horizontally centred and kept 4 points inside the view.
QRectF dimensionLabelRect(const QRectF& selection, const QSizeF& textSize, const QSizeF& view);

// The magnifier's frame for a pointer: right of and above it, flipped to the other side on an
// axis where it would leave the view, then held inside the view.
QRectF magnifierFrame(const QPointF& pointer, const QSizeF& view);

// The still's pixel rectangle for a rectangle in window-list points, cut to the display and
// rounded outward; nothing when the overlap is not wider and higher than 1 point.
struct StillCut {
    QRect pixels;  // in the still
    QRectF points; // what was actually cut, window-list coordinates
};
std::optional<StillCut> stillCut(const QRectF& rect, const QRectF& displayBounds, double scale);

} // namespace lumadex::region
