#pragma once

#include <QImage>
#include <QRect>
#include <QTransform>
#include <optional>

class QPainter;

namespace lumadex {

struct BrushStrokePath;

// A stroke's own pixels, kept at the device resolution they were last painted at, so that a
// repaint that only passes over the stroke (a drag elsewhere, the alignment guides) draws an
// image instead of stroking thousands of smoothed points again. The pixels are the stroke drawn
// alone onto transparency; they are drawn with the stroke's own opacity and composition mode,
// so a highlighter still multiplies with what lies below it, exactly as when it is stroked.
//
// They are kept for one placement on the device (scale, turn, sub-pixel offset and pixel ratio)
// and for the part of the stroke near what can be seen; another placement, a pan that shows
// more of the stroke, or clear() (the stroke changed) makes them anew. All caches together hold
// at most kBudgetBytes: past it a stroke is stroked directly. GUI thread only.
class StrokePixelCache {
public:
    static constexpr qsizetype kBudgetBytes = qsizetype{192} << 20;

    StrokePixelCache() = default;
    ~StrokePixelCache();
    StrokePixelCache(const StrokePixelCache&) = delete;
    StrokePixelCache& operator=(const StrokePixelCache&) = delete;

    // Paints `stroke`, which reaches no further than `bounds` (the painter's coordinates).
    // `visible` is the part of the painter's target that can be seen, in its device-independent
    // pixels; without it (a one-off render), under a perspective or a view transform, the
    // stroke is stroked directly.
    void paint(QPainter& painter, const BrushStrokePath& stroke, const QRectF& bounds,
               std::optional<QRectF> visible);
    void clear();

    // The bytes every cache holds now.
    static qsizetype bytesInUse();

private:
    bool make(const BrushStrokePath& stroke, const QTransform& placement, double ratio,
              const QRect& area);

    QImage pixels_;        // device pixels, premultiplied, transparent where the stroke is not
    QTransform placement_; // the stroke's coordinates to device pixels, offset below one pixel
    QRect area_;           // where the pixels lie under the placement
};

} // namespace lumadex
