#include "editor/backdrop/PreviewSketches.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <QRandomGenerator>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace lumadex {

namespace {

QColor black(double opacity) {
    QColor color(Qt::black);
    color.setAlphaF(static_cast<float>(opacity));
    return color;
}

QColor white(double opacity) {
    QColor color(Qt::white);
    color.setAlphaF(static_cast<float>(opacity));
    return color;
}

QPainterPath line(QPointF from, QPointF to) {
    QPainterPath path(from);
    path.lineTo(to);
    return path;
}

QPainterPath circle(QPointF topLeft, double diameter) {
    QPainterPath path;
    path.addEllipse(QRectF(topLeft, QSizeF(diameter, diameter)));
    return path;
}

double uniform(double low, double high) {
    return low + QRandomGenerator::global()->generateDouble() * (high - low);
}

// Random dots inscribed in squares whose top-left corner lies inside the canvas.
std::vector<SketchShape> randomDots(QSizeF size, int count, double low, double high) {
    std::vector<SketchShape> dots;
    for (int i = 0; i < count; ++i) {
        const double x = uniform(0, size.width());
        const double y = uniform(0, size.height());
        const double d = uniform(1, 2);
        dots.push_back({circle(QPointF(x, y), d), uniform(low, high)});
    }
    return dots;
}

void fillShapes(QPainter& painter, const std::vector<SketchShape>& shapes, const QColor& base) {
    for (const SketchShape& shape : shapes) {
        QColor color = base;
        color.setAlphaF(static_cast<float>(shape.opacity));
        painter.fillPath(shape.path, color);
    }
}

} // namespace

void paintPreviewBackground(QPainter& painter, const QRectF& area) {
    QLinearGradient gradient(area.topLeft(), area.bottomRight());
    gradient.setColorAt(0, QColor::fromRgbF(0.4f, 0.6f, 0.9f));
    gradient.setColorAt(1, QColor::fromRgbF(0.9f, 0.5f, 0.6f));
    painter.fillRect(area, gradient);
}

PatternSketch patternSketch(PatternType type, QSizeF size) {
    const double w = size.width();
    const double h = size.height();
    PatternSketch sketch;
    if (!(w > 0 && h > 0)) {
        return sketch;
    }
    const QPointF centre(w / 2, h / 2);
    switch (type) {
    case PatternType::none:
        break;
    case PatternType::circles: {
        const double largest = 0.4 * std::min(w, h);
        for (int k = 3; k >= 1; --k) {
            const double r = largest * k / 3;
            sketch.shapes.push_back({circle(centre - QPointF(r, r), 2 * r), 0.2});
        }
        break;
    }
    case PatternType::waves:
        for (int i = 1; i <= 4; ++i) {
            const double base = i * h / 5;
            QPainterPath wave(QPointF(0, base));
            for (double x = 0; x <= w; x += 2) {
                wave.lineTo(x, base + 4 * std::sin(2 * std::numbers::pi * x / (w / 2)));
            }
            sketch.shapes.push_back({wave, 0.2});
        }
        break;
    case PatternType::dots:
        sketch.stroked = false;
        for (double x = 8; x < w; x += 8) {
            for (double y = 8; y < h; y += 8) {
                sketch.shapes.push_back({circle(QPointF(x - 1, y - 1), 2), 0.2});
            }
        }
        break;
    case PatternType::rays: {
        const double length = std::max(w, h);
        for (int k = 0; k < 8; ++k) {
            const double angle = k * std::numbers::pi / 4;
            sketch.shapes.push_back(
                {line(centre, centre + QPointF(length * std::cos(angle), length * std::sin(angle))),
                 0.15});
        }
        break;
    }
    case PatternType::grid:
        sketch.lineWidth = 0.5;
        for (double x = 0; x <= w; x += 10) {
            sketch.shapes.push_back({line(QPointF(x, 0), QPointF(x, h)), 0.15});
        }
        for (double y = 0; y <= h; y += 10) {
            sketch.shapes.push_back({line(QPointF(0, y), QPointF(w, y)), 0.15});
        }
        break;
    case PatternType::stripes:
        for (double x = -h; x <= w + h; x += 6) {
            sketch.shapes.push_back({line(QPointF(x, 0), QPointF(x - h, h)), 0.15});
        }
        break;
    case PatternType::noise:
        sketch.stroked = false;
        sketch.shapes = randomDots(size, 30, 0.1, 0.25);
        break;
    }
    return sketch;
}

void paintPatternSketch(QPainter& painter, PatternType type, const QRectF& area) {
    const PatternSketch sketch = patternSketch(type, area.size());
    if (sketch.shapes.empty()) {
        return;
    }
    painter.save();
    painter.setClipRect(area, Qt::IntersectClip);
    painter.translate(area.topLeft());
    painter.setRenderHint(QPainter::Antialiasing);
    if (sketch.stroked) {
        for (const SketchShape& shape : sketch.shapes) {
            painter.strokePath(shape.path, QPen(black(shape.opacity), sketch.lineWidth,
                                                Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
        }
    } else {
        fillShapes(painter, sketch.shapes, Qt::black);
    }
    painter.restore();
}

void paintPatternTypeThumbnail(QPainter& painter, PatternType type, const QRectF& area) {
    if (area.isEmpty()) {
        return;
    }
    paintPreviewBackground(painter, area);
    paintPatternSketch(painter, type, area);
}

void paintOverlayTypeThumbnail(QPainter& painter, OverlayType type, const QRectF& area) {
    if (area.isEmpty()) {
        return;
    }
    paintPreviewBackground(painter, area);
    const double w = area.width();
    const double h = area.height();
    switch (type) {
    case OverlayType::none:
        return;
    case OverlayType::diagonalShadow: {
        QLinearGradient shade(area.topLeft(), area.bottomRight());
        shade.setColorAt(0, black(0.3));
        shade.setColorAt(1, black(0));
        painter.fillRect(area, shade);
        return;
    }
    case OverlayType::naturalShadow: {
        QLinearGradient shade(QPointF(area.center().x(), area.top()), area.center());
        shade.setColorAt(0, black(0.25));
        shade.setColorAt(1, black(0));
        painter.fillRect(QRectF(area.topLeft(), QSizeF(w, h / 2)), shade);
        return;
    }
    case OverlayType::softGlow: {
        QRadialGradient glow(area.center(), 0.5 * std::max(w, h));
        glow.setColorAt(0, white(0.3));
        glow.setColorAt(1, white(0));
        painter.fillRect(area, glow);
        return;
    }
    case OverlayType::vignette: {
        const double outer = std::max(w, h) / 1.5;
        QRadialGradient vignette(area.center(), outer);
        vignette.setColorAt(0.25 * std::min(w, h) / outer, black(0));
        vignette.setColorAt(1, black(0.4));
        painter.fillRect(area, vignette);
        return;
    }
    }
}

double veilOpacity(double blur) {
    return 0.1 + 0.03 * blur;
}

int speckleCount(double intensity) {
    const double count = std::trunc(intensity * 50);
    return count > 0 && count < 10000 ? static_cast<int>(count) : 0;
}

void paintEffectPresetThumbnail(QPainter& painter, const EffectPreset& preset, const QRectF& area) {
    if (area.isEmpty()) {
        return;
    }
    paintPreviewBackground(painter, area);
    if (preset.blur > 0) {
        painter.fillRect(area, white(veilOpacity(preset.blur)));
    }
    if (preset.noise > 0) {
        const double intensity = preset.noise / 100;
        std::vector<SketchShape> speckles =
            randomDots(area.size(), speckleCount(intensity), 0.1, 0.3);
        for (SketchShape& speckle : speckles) {
            speckle.opacity *= intensity;
        }
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing);
        painter.translate(area.topLeft());
        fillShapes(painter, speckles, Qt::white);
        painter.restore();
    }
    if (preset.saturation < 100) {
        QColor grey(Qt::gray);
        grey.setAlphaF(static_cast<float>((100 - preset.saturation) / 200));
        painter.fillRect(area, grey);
    } else if (preset.saturation > 100) {
        QLinearGradient tint(QPointF(area.left(), 0), QPointF(area.right(), 0));
        const float strength = static_cast<float>(std::min(1.0, (preset.saturation - 100) / 200));
        tint.setColorAt(0, QColor::fromRgbF(1, 0, 0, 0.1f * strength));
        tint.setColorAt(1, QColor::fromRgbF(0, 0, 1, 0.1f * strength));
        painter.fillRect(area, tint);
    }
}

} // namespace lumadex
