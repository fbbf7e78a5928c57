#pragma once

#include "model/MockupSettings.h"
#include "render/FrameView.h"

#include <QColor>
#include <QPainter>
#include <QRectF>

namespace lumadex {

// Window chrome painted straight into a bitmap with filled and stroked shapes: the renderer's own
// stand-in when no frame view picture can be had. Each painter gets the screenshot rectangle r
// in output pixels (top-left origin); the window is r joined with the title band of the style's
// fixed height T above it. Sizes are fixed pixels: the painters take no scale.
namespace chrome {

// The system colours window chrome follows, in one look: the one light/dark table of every
// frame (the fixed sRGB colours of a style, such as the traffic lights, are not in it).
struct SystemColors {
    QColor windowBackground;
    QColor controlBackground;
    QColor textBackground;
    QColor separator;
    QColor primaryLabel;
    QColor secondaryLabel;
    QColor accent;
    QColor red;
    QColor yellow;
    QColor green;
};
const SystemColors& systemColors(ColorScheme scheme);

// The system colours of the chrome in the given look.
QColor windowBackground(ColorScheme scheme);
QColor controlBackground(ColorScheme scheme);
QColor separator(ColorScheme scheme);

void drawMacOSChrome(QPainter& painter, const QRectF& r, ColorScheme scheme);
void drawSafariChrome(QPainter& painter, const QRectF& r, ColorScheme scheme);
void drawArcChrome(QPainter& painter, const QRectF& r, ColorScheme scheme);
void drawWindowsChrome(QPainter& painter, const QRectF& r);
// The close, minimise and zoom buttons, 12 across and 20 apart, centred in the band.
void drawTrafficLights(QPainter& painter, const QRectF& band);

// The painter of the style; the stacked styles and none have no chrome. Returns whether any
// chrome was painted.
bool drawChrome(QPainter& painter, FrameStyle style, const QRectF& r, ColorScheme scheme);

// A corner radius that fits the rectangle: at most half its shorter side.
double fittedRadius(double radius, const QRectF& rect);

} // namespace chrome
} // namespace lumadex
