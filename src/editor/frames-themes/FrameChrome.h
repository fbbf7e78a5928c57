#pragma once

#include "model/MockupSettings.h"
#include "render/WindowChromePainters.h"

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QRectF>
#include <QString>
#include <functional>

// The pieces every window frame is built from: the design values of each style's window, the
// traffic-light buttons, the rounded window shell, symbols and texts. Stateless free functions
// over QPainter, usable on any thread.
namespace lumadex::frames {

// A style's window at scale 1, in chrome points.
struct WindowMetrics {
    double barHeight = 0;         // the bar above the content
    double separator = 0;         // a line between bar and content (Safari-like only)
    double cornerRadius = 0;      // the window's corners
    double outlineOpacity = 0;    // black at this opacity ...
    double outlineWidth = 0;      // ... stroked on the window's edge at this width
    bool whiteBackground = false; // plain white instead of the window background colour
};

// The values of the five framed styles (zeros for none).
WindowMetrics windowMetrics(FrameStyle style);

inline constexpr double kTrafficLightSize = 12;
inline constexpr double kTrafficLightSpacing = 8;
inline constexpr double kTrafficLightInset = 12;

enum class TrafficLightColor { red, yellow, green };

QColor trafficLightFill(TrafficLightColor color);
QColor trafficLightRim(TrafficLightColor color);

// One decorative traffic light of diameter `size`: the fill and a rim of size × 0.5 / 12.
void paintTrafficLight(QPainter& painter, TrafficLightColor color, QPointF centre, double size);
// Red, yellow and green, the first starting at `left`, all centred on `centreY`. Returns the
// right edge of the green one.
double paintTrafficLights(QPainter& painter, double left, double centreY, double size,
                          double spacing);

// A rounded window: filled with `background` inside the rounded clip, `paintInside` drawn in
// that clip, then the outline stroked on the edge over everything.
void paintWindowShell(QPainter& painter, const QRectF& rect, double radius,
                      const QBrush& background, const QColor& outline, double outlineWidth,
                      const std::function<void(QPainter&)>& paintInside = {});

// One of our symbols in a square of `points`, centred on `centre`, in one colour.
void paintSymbol(QPainter& painter, const QString& name, QPointF centre, double points,
                 const QColor& color);

// The system font at `points` pixels (the chrome draws at one pixel per point).
QFont chromeFont(double points, QFont::Weight weight = QFont::Normal);
// The advance of `text` in `font`.
double textWidth(const QFont& font, const QString& text);

// Black at an opacity, and a colour with its opacity scaled.
QColor blackAt(double opacity);
QColor withOpacity(QColor color, double opacity);

} // namespace lumadex::frames
