#pragma once

#include <QColor>
#include <QGraphicsItem>
#include <QPointF>
#include <QRectF>
#include <QSizeF>

class QPainter;

namespace lumadex {

// The small views stacked around the screenshot and the annotations. None takes pointer input:
// presses pass through them to the canvas beneath.

// A checkerboard of `gridSize` squares filling `size`: the square in column c and row r is
// `light` when c + r is even, `dark` otherwise; the last row and column are clipped. Nothing for
// a grid size that is not positive or a size that is not finite.
void paintTransparencyGrid(QPainter& painter, QSizeF size, double gridSize, const QColor& light,
                           const QColor& dark);

// Behind a partly transparent backdrop: 10-point squares, white and grey at 0.3.
class CanvasTransparencyGrid final : public QGraphicsItem {
public:
    static constexpr double kGridSize = 10;

    explicit CanvasTransparencyGrid(QGraphicsItem* parent = nullptr);
    QRectF boundingRect() const override { return QRectF(QPointF(), size_); }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
    void setSize(QSizeF size);

private:
    QSizeF size_;
};

// The rubber-band rectangle, in canvas units: accent at 10 % inside, dashed accent outline.
class SelectionRectPreview final : public QGraphicsItem {
public:
    explicit SelectionRectPreview(QGraphicsItem* parent = nullptr);
    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
    void setRect(const QRectF& rect);

private:
    QRectF rect_;
};

// The box around a multi-selection, in canvas units: a dashed accent outline, no fill.
class MultiSelectionBoundingBox final : public QGraphicsItem {
public:
    explicit MultiSelectionBoundingBox(QGraphicsItem* parent = nullptr);
    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
    void setBounds(const QRectF& bounds);

private:
    QRectF bounds_;
};

// The eraser's circle around the pointer: grey at 0.8, line width 2, no fill.
class EraserPreview final : public QGraphicsItem {
public:
    explicit EraserPreview(QGraphicsItem* parent = nullptr);
    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
    void setCircle(QPointF position, double radius);

private:
    QPointF position_;
    double radius_ = 0;
};

} // namespace lumadex
