#pragma once

#include "editor/annotation-toolbar/PassiveGraphicsItem.h"
#include "model/AnnotationKinds.h"

#include <QColor>

namespace lumadex {

// The light picture of a rectangle or circle being dragged out, in the coordinates of the layer
// that holds it: the shape by fill mode (a fill at 0.3, the outline at the stroke width), the
// whole at 0.8. Rebuilt from the drag at every change; it takes no pointer input.
class ShapeDrawingPreview : public PassiveGraphicsItem {
public:
    ShapeDrawingPreview(QPointF startPoint, QPointF endPoint, QColor color, double strokeWidth,
                        FillMode fillMode, QGraphicsItem* parent = nullptr);

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

protected:
    QRectF dragged() const;

private:
    virtual QPainterPath outline() const = 0;

    QPointF startPoint_;
    QPointF endPoint_;
    QColor color_;
    double strokeWidth_;
    FillMode fillMode_;
};

// A square-cornered rectangle over the whole dragged rectangle.
class RectangleDrawingPreview final : public ShapeDrawingPreview {
public:
    using ShapeDrawingPreview::ShapeDrawingPreview;

private:
    QPainterPath outline() const override;
};

// A circle touching the dragged rectangle's shorter sides, centred in it.
class CircleDrawingPreview final : public ShapeDrawingPreview {
public:
    using ShapeDrawingPreview::ShapeDrawingPreview;

private:
    QPainterPath outline() const override;
};

// The box a text drag will make, at least 100 × 30: white at 0.8, a dashed outline in the
// colour and the placeholder "Text" at half the colour's opacity, the whole at 0.8.
class TextDrawingPreview final : public PassiveGraphicsItem {
public:
    TextDrawingPreview(QPointF startPoint, QPointF endPoint, QColor color,
                       QGraphicsItem* parent = nullptr);

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

private:
    QRectF box() const;

    QPointF startPoint_;
    QPointF endPoint_;
    QColor color_;
};

} // namespace lumadex
