#pragma once

#include "editor/annotation-views/DevicePixelCache.h"

#include <optional>

class QPainter;

namespace lumadex {

struct BrushStrokePath;

// A stroke's own pixels, kept as a device pixel cache, so that a repaint that only passes over
// the stroke draws an image instead of stroking thousands of smoothed points again. They are
// drawn with the stroke's own opacity and composition mode, so a highlighter still multiplies
// with what lies below it, exactly as when it is stroked. All stroke caches together hold at
// most kBudgetBytes: past it a stroke is stroked directly. GUI thread only.
class StrokePixelCache {
public:
    static constexpr qsizetype kBudgetBytes = qsizetype{192} << 20;

    StrokePixelCache();

    // Paints `stroke`, which reaches no further than `bounds` (the painter's coordinates).
    // `visible` is the part of the painter's target that can be seen, in its device-independent
    // pixels; without it (a one-off render), under a perspective or a view transform, the
    // stroke is stroked directly.
    // Only what lies within `exposed` (the painter's coordinates), when given, is copied in.
    void paint(QPainter& painter, const BrushStrokePath& stroke, const QRectF& bounds,
               std::optional<QRectF> visible, std::optional<QRectF> exposed = std::nullopt);
    void clear() { pixels_.clear(); }

    // The bytes every stroke cache holds now.
    static qsizetype bytesInUse();

private:
    DevicePixelCache pixels_;
};

} // namespace lumadex
