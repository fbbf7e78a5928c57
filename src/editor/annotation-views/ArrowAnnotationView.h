#pragma once

#include "editor/annotation-toolbar/EnhancedControlPoint.h"
#include "editor/annotation-views/PlacedAnnotationView.h"
#include "model/Annotations.h"

namespace lumadex {

// The end handle of an arrow: a corner handle of the standard sizes whatever `size` its owner
// asks for; Shift changes nothing.
class ArrowControlPoint final : public EnhancedControlPoint {
public:
    ArrowControlPoint(QPointF position, double size, std::function<void(QPointF)> onDrag,
                      std::function<void()> onDragStart, std::function<void()> onDragEnd,
                      QGraphicsItem* parent = nullptr);
};

// A placed arrow: the shaft at the stroke width with round caps, the filled head of
// max(4 × width, 12), and while selected a highlight over the shaft (accent at 0.5, width + 4)
// and a handle at each end whose drag reports the moved end. Clicks land on the band of
// max(width + 10, 20) along the segment; `controlPoints` pass through every edit untouched.
class ArrowAnnotationView final : public PlacedAnnotationView<ArrowAnnotation> {
public:
    ArrowAnnotationView(ArrowAnnotation annotation, bool isSelected, Closures closures,
                        double controlPointSize, QGraphicsItem* parent = nullptr);
    ~ArrowAnnotationView() override;

    static double headSize(double strokeWidth);
    static double hitWidth(double strokeWidth);

    ArrowControlPoint* startHandle() const { return startHandle_; }
    ArrowControlPoint* endHandle() const { return endHandle_; }

    QPainterPath hitArea() const override;
    void populateContextMenu(QMenu& menu) const override;
    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

protected:
    void rebuilt() override;

private:
    ArrowControlPoint* makeHandle(QPointF ArrowAnnotation::*end);

    double controlPointSize_;
    ArrowControlPoint* startHandle_ = nullptr;
    ArrowControlPoint* endHandle_ = nullptr;
};

} // namespace lumadex
