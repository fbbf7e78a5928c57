#pragma once

#include "editor/annotation-toolbar/PassiveGraphicsItem.h"
#include "editor/annotation-views/PlacedAnnotationView.h"
#include "editor/annotation-views/StrokePixelCache.h"
#include "model/Annotations.h"

#include <optional>

namespace lumadex {

// A placed brush or highlighter stroke, smoothed through the midpoints of its points, with a
// dashed outline 4 outside its points while selected. It has no handles: clicks land on the
// discs and bands of max(width + 10, 20) along its points.
class BrushAnnotationView final : public PlacedAnnotationView<BrushAnnotation> {
public:
    BrushAnnotationView(BrushAnnotation annotation, bool isSelected, Closures closures,
                        QGraphicsItem* parent = nullptr);

    // The dashed selection rectangle: the points' box grown by 4 on every side.
    QRectF selectionOutline() const;

    QPainterPath hitArea() const override;
    void populateContextMenu(QMenu& menu) const override;
    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

protected:
    void rebuilt() override;

private:
    // Where the stroke itself reaches.
    QRectF strokeBounds() const;

    // A stroke's hit area is a disc and a band per point: the scene asks for it and for the
    // bounds several times per repaint, so they are kept until the stroke changes, and so are
    // its pixels on screen.
    mutable std::optional<QPainterPath> hitArea_;
    mutable std::optional<QRectF> boundingRect_;
    mutable std::optional<QRectF> strokeBounds_;
    StrokePixelCache pixels_;
};

// The stroke being drawn with the brush or the highlighter, at 0.8 of its finished look (a
// highlighter still multiplies). It takes no pointer input.
class BrushDrawingPreview final : public PassiveGraphicsItem {
public:
    BrushDrawingPreview(std::vector<QPointF> points, QColor color, double strokeWidth,
                        bool isHighlighter, QGraphicsItem* parent = nullptr);

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

private:
    std::vector<QPointF> points_;
    QColor color_;
    double strokeWidth_;
    bool isHighlighter_;
};

} // namespace lumadex
