#pragma once

#include "model/BackdropSubSettings.h"

#include <QPainterPath>
#include <QRectF>
#include <vector>

class QPainter;

namespace lumadex {

// The fixed sample background of every preview: sRGB (0.4, 0.6, 0.9) at the top-left corner
// to (0.9, 0.5, 0.6) at the bottom-right, both opaque.
void paintPreviewBackground(QPainter& painter, const QRectF& area);

// The shapes of one pattern-type sketch, in black: each shape is its own path, stroked with
// `lineWidth` or filled, at its own opacity.
struct SketchShape {
    QPainterPath path;
    double opacity = 0;
};
struct PatternSketch {
    bool stroked = true;
    double lineWidth = 1;
    std::vector<SketchShape> shapes;
};

// The sketch of a pattern type on a canvas of `size`, origin top-left. Nothing for `none` and
// for an empty or negative size (the waves divide by the width, the noise draws positions
// from the size).
PatternSketch patternSketch(PatternType type, QSizeF size);
// The sketch drawn into `area` (clipped to it).
void paintPatternSketch(QPainter& painter, PatternType type, const QRectF& area);
// The type grid's thumbnail: the sample background and the sketch.
void paintPatternTypeThumbnail(QPainter& painter, PatternType type, const QRectF& area);

// The overlay type's thumbnail: the sample background and the type's light or shade.
void paintOverlayTypeThumbnail(QPainter& painter, OverlayType type, const QRectF& area);

// The effect preset's thumbnail: the sample background, a white veil of 0.1 + 0.03 × blur when
// blurred, trunc(noise / 2) white speckles, a grey wash below saturation 100 or a red-to-blue
// tint above.
void paintEffectPresetThumbnail(QPainter& painter, const EffectPreset& preset, const QRectF& area);
double veilOpacity(double blur);
int speckleCount(double intensity);

} // namespace lumadex
