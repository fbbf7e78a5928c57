#pragma once

#include "editor/frames-themes/FrameChrome.h"

#include <QRectF>
#include <QSizeF>
#include <functional>

// The window frame of a style painted around a content area: the one implementation behind the
// renderer's frame pictures (exports, copies, the canvas) and the live frame widget.
namespace lumadex::frames {

// Where the parts of one framed window lie, in the painter's coordinates.
struct FrameBox {
    QRectF window;  // the front window: bar and content
    QRectF bar;     // the chrome above the content (with the Safari-like separator)
    QRectF content; // the content, directly below the bar
    double scale = 1;
};

// How tall the chrome above the content is, in chrome points.
enum class BarFit {
    natural,  // the bar and, for the Safari-like style, its separator below it (45)
    reserved, // the height the renderer reserves (44): the separator is the bar's last line
};
double chromeHeight(FrameStyle style, BarFit fit);

// The box of a window whose content is `contentSize`, its top-left corner at `origin`.
FrameBox frameBox(FrameStyle style, double scale, QSizeF contentSize, BarFit fit,
                  QPointF origin = {});
// The window with the cards of the stacked styles, which reach past its right and bottom edges.
QRectF paintedBounds(FrameStyle style, const FrameBox& box);
// How far right and down the cards behind the window reach, at scale 1 (8, 16, else 0).
double cardReach(FrameStyle style);

using ContentPainter = std::function<void(QPainter&, const QRectF& content)>;

// The style's window with `paintContent` in its content area, clipped to the window's corners,
// outlined, no drop shadow. `hoveredButton` (0-2) lights a Windows-like caption button.
void paintFrame(QPainter& painter, FrameStyle style, const FrameBox& box,
                const chrome::SystemColors& colors, const ContentPainter& paintContent,
                int hoveredButton = -1);

// The bars of the styles, each filling `bar` at `scale`.
void paintMacOSBar(QPainter& painter, const QRectF& bar, double scale,
                   const chrome::SystemColors& colors);
void paintSafariBar(QPainter& painter, const QRectF& bar, double scale,
                    const chrome::SystemColors& colors);
void paintArcBar(QPainter& painter, const QRectF& bar, double scale,
                 const chrome::SystemColors& colors);
void paintWindowsBar(QPainter& painter, const QRectF& bar, double scale,
                     const chrome::SystemColors& colors, int hoveredButton);
void paintStackBar(QPainter& painter, const QRectF& bar, double scale,
                   const chrome::SystemColors& colors);

// The Windows-like caption buttons: minimise, maximise, close, each 46 × 32 at scale 1, flush
// with the bar's right edge.
QRectF windowsButtonRect(const QRectF& bar, double scale, int index);

// The placeholder domain of the browser-like bars.
QString placeholderDomain();

} // namespace lumadex::frames
