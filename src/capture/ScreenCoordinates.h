#pragma once

#include "platform/ScreenDisplay.h"

#include <QPointF>
#include <QRect>
#include <QRectF>
#include <vector>

namespace lumadex {

// Window-list coordinates have their origin at the primary display's top-left corner with y
// growing downwards; the bottom-left coordinates some geometry is computed in have it at the
// primary display's bottom-left corner with y growing upwards. Both are in points.

// The height in points of the primary display of the running application; 0 without screens.
double primaryScreenHeight();
// The same for a given list of displays: the primary one, else the first one, else 0.
double primaryScreenHeight(const std::vector<ScreenDisplay>& displays);

// Converts between the two origins; each conversion is its own inverse.
QPointF flippedPoint(const QPointF& point, double primaryHeight);
QRectF flippedRect(const QRectF& rect, double primaryHeight);

// Minimum edges inside, maximum edges outside.
bool containsPoint(const QRectF& rect, const QPointF& point);

// The display whose bounds (points) contain the point, or null.
const ScreenDisplay* displayAt(const QPointF& point, const std::vector<ScreenDisplay>& displays);

// Points to pixels on one display: scaled from its origin, each coordinate rounded to the
// nearest pixel with halves away from zero.
QRect pixelRect(const QRectF& points, const ScreenDisplay& display);
// Pixels to points on one display.
QRectF pointRect(const QRect& pixels, const ScreenDisplay& display);

// Encloses the rectangle in whole points: origin rounded down, far edges rounded up.
QRectF integralRect(const QRectF& rect);

} // namespace lumadex
