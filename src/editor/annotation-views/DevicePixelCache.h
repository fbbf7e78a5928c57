#pragma once

#include <QImage>
#include <QPainter>
#include <QRect>
#include <QTransform>
#include <atomic>
#include <functional>
#include <optional>

namespace lumadex {

// The bytes that a family of pixel caches may hold together, and hold now.
struct PixelCacheBudget {
    const qsizetype limitBytes;
    std::atomic<qsizetype> heldBytes{0};
};

// Something's own pixels, kept at the device resolution they were last painted at, so that a
// repaint that only passes over it (a drag elsewhere, the alignment guides) draws an image
// instead of painting it again. The pixels are its drawing alone onto transparency; the caller
// sets the opacity and composition mode it is drawn with, so a blend applies to the image as it
// would to the drawing.
//
// They are kept for one placement on the device (scale, turn, sub-pixel offset and pixel ratio)
// and for the part near what can be seen; another placement, a pan that shows more, or clear()
// (the drawing changed) makes them anew. All caches of one budget together hold at most its
// limit: past it nothing is kept and the caller paints directly. GUI thread only.
class DevicePixelCache {
public:
    using Drawing = std::function<void(QPainter&)>;

    explicit DevicePixelCache(PixelCacheBudget& budget) : budget_(budget) {}
    ~DevicePixelCache();
    DevicePixelCache(const DevicePixelCache&) = delete;
    DevicePixelCache& operator=(const DevicePixelCache&) = delete;

    // Draws what `drawOwnPixels` paints, which reaches no further than `bounds` (the painter's
    // coordinates), from kept pixels. `visible` is the part of the painter's target that can be
    // seen, in its device-independent pixels. False when nothing could be kept (a one-off
    // render without `visible`, a perspective or view transform, the budget spent): the caller
    // then paints directly. Only what lies within `exposed` (the painter's coordinates), when
    // given, and within the painter's clip is copied in.
    bool paint(QPainter& painter, const QRectF& bounds, std::optional<QRectF> visible,
               const Drawing& drawOwnPixels, std::optional<QRectF> exposed = std::nullopt);
    void clear();

private:
    bool make(const Drawing& drawOwnPixels, QPainter::RenderHints hints,
              const QTransform& placement, const QRect& area);

    PixelCacheBudget& budget_;
    QImage pixels_;        // device pixels, premultiplied, transparent where nothing is drawn
    QTransform placement_; // the drawing's coordinates to device pixels, offset below one pixel
    QRect area_;           // where the pixels lie under the placement
};

} // namespace lumadex
