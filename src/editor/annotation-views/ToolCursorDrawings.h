#pragma once

#include "model/AnnotationKinds.h"

#include <QColor>
#include <QPainterPath>
#include <QRectF>

class QPainter;

namespace lumadex {

// The small pictures of the tool cursor preview, one per tool. Each is painted centred on the
// origin; `bounds` is everything its painting touches, for the item that shows it.

// Sizes by line width. Each has a floor, so a width below the smallest stroke size still shows.
double cursorArrowLineWidth(double strokeWidth); // at least 2
double cursorOutlineWidth(double strokeWidth);   // rectangle and circle, at least 1.5
double brushDotDiameter(double strokeWidth);     // 2 × width, at least 4
QSizeF highlighterBarSize(double strokeWidth);   // 4 × width by 2 × width, at least 12 × 8
double numberBadgeDiameter(double strokeWidth);  // 2 × width + 20, at least 24
double eraserRingDiameter(double strokeWidth);   // 2 × (3 × width + 10), no floor of its own

// The arrow's fixed shapes in a frame: the shaft from lower left to upper right, 4 in from the
// corners, and an 8-point head at its upper-right end.
QPainterPath arrowPreviewShape(const QRectF& rect);
QPainterPath arrowheadPreviewShape(const QRectF& rect);

struct ArrowCursorPreview {
    QColor color;
    double strokeWidth = 0;
    double size = 0;
    QRectF bounds() const;
    void paint(QPainter& painter) const;
};

// The measurement tool's ruler symbol on a small translucent chip.
struct RulerCursorPreview {
    QColor color;
    QRectF bounds() const;
    void paint(QPainter& painter) const;
};

struct RectangleCursorPreview {
    QColor color;
    double strokeWidth = 0;
    FillMode fillMode = FillMode::stroke;
    double size = 0;
    QRectF bounds() const;
    void paint(QPainter& painter) const;
};

struct CircleCursorPreview {
    QColor color;
    double strokeWidth = 0;
    FillMode fillMode = FillMode::stroke;
    double size = 0;
    QRectF bounds() const;
    void paint(QPainter& painter) const;
};

struct BrushCursorPreview {
    QColor color;
    double strokeWidth = 0;
    QRectF bounds() const;
    void paint(QPainter& painter) const;
};

struct HighlighterCursorPreview {
    QColor color;
    double strokeWidth = 0;
    QRectF bounds() const;
    void paint(QPainter& painter) const;
};

// A dashed grey box, softly blurred; the same for every colour and width.
struct BlurCursorPreview {
    double strokeWidth = 0;
    double size = 0;
    QRectF bounds() const;
    void paint(QPainter& painter) const;
};

// An I-beam in a dashed text box.
struct TextCursorPreview {
    QColor color;
    QRectF bounds() const;
    void paint(QPainter& painter) const;
};

// The badge the next click of the number tool places; long numbers reach past the disc.
struct NumberCursorPreview {
    long long number = 0;
    QColor color;
    double strokeWidth = 0;
    QRectF bounds() const;
    void paint(QPainter& painter) const;
};

struct EraserCursorPreview {
    double strokeWidth = 0;
    QRectF bounds() const;
    void paint(QPainter& painter) const;
};

} // namespace lumadex
