#pragma once

#include "model/MockupSettings.h"
#include "render/ColorScheme.h"

#include <QImage>
#include <QSize>
#include <QSizeF>
#include <functional>
#include <optional>

namespace lumadex {

// The window chrome of a frame style around a content area, as the window-frames feature draws
// it live in the editor. The renderer fills one in and asks a FrameViewRenderer for its picture.
//
// What the renderer relies on in the picture: the title bar is (title height of the style x
// `scale`) tall directly above the content; the content keeps `contentWidth` and starts at the
// picture's left edge; for `stack` and `stack2` the cards behind the window are offset right and
// down by 8 x `scale` (one card) and a further 8 x `scale` (the second card of `stack2`) and lie
// within the trailing and bottom padding.
struct FrameView {
    FrameStyle frameStyle = FrameStyle::none;
    double scale = 1;                   // the chrome's size factor (pixels per chrome point)
    std::optional<double> contentWidth; // the width the content is laid out at
    // The content: the screenshot, scaled to fit `contentSize` with its aspect ratio kept and
    // centred; a null image means a transparent area of that size (chrome only).
    QImage content;
    QSizeF contentSize;
    double trailingPadding = 0; // room for the offset cards of the stacked styles
    double bottomPadding = 0;
    ColorScheme colorScheme = ColorScheme::light;
    // Where the picture's memory may come from: a bitmap of the given size holding anything,
    // which the renderer clears first; none (or nothing handed out) means fresh memory.
    std::function<std::optional<QImage>(QSize)> bitmaps;
};

// Turns a FrameView into a picture at one pixel per view point. The window-frames feature
// supplies the implementation; until it does, the renderer has none and paints its own chrome.
class FrameViewRenderer {
public:
    virtual ~FrameViewRenderer() = default;

    // The picture of the view, or nothing when it cannot be made. Called on the GUI thread.
    virtual std::optional<QImage> render(const FrameView& view) = 0;
};

} // namespace lumadex
