#pragma once

#include <QPointF>
#include <QRectF>
#include <QSize>
#include <QSizeF>
#include <optional>
#include <vector>

namespace lumadex {

// One display as the status panel sees it: its whole frame and the part free of panels and
// docks, both in window-list coordinates (points, y downwards).
struct StatusScreenArea {
    QRectF frame;
    QRectF visibleFrame;
};

// Where the scrolling status panel goes. The panel must never cover the region being captured:
// on X11 nothing keeps our own windows out of the screen grab, so a panel over the region would
// be stitched into the image.
namespace ScrollingStatusPlacement {

inline constexpr QSizeF panelSize{220, 260};
inline constexpr double margin = 20;
inline constexpr double thumbnailSide = 168;

// The panel's rule on one display: 20 right of the region, else 20 left of it, else inside the
// right edge; its middle level with the region's, kept 20 inside the top and then the bottom of
// the visible frame (the bottom wins when the frame is too low for both).
QPointF besideRegion(const QRectF& region, const QRectF& visibleFrame);

// The panel's top-left corner: the rule above on the display that holds the region (the first
// one it meets, else the first display), then centred below the region, then above it, then the
// rule on each other display, taking the first place that stays inside its visible frame and
// clear of the region. None when no place is free or there is no display. The first display is
// the primary one.
std::optional<QPointF> position(const QRectF& region, const std::vector<StatusScreenArea>& screens);

// The size of a thumbnail whose longer side is 168 points; empty for an empty image.
QSize thumbnailSize(const QSize& imagePixels);

} // namespace ScrollingStatusPlacement

} // namespace lumadex
