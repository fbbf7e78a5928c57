#pragma once

#include "editor/annotation-toolbar/EnhancedControlPoint.h"
#include "editor/annotation-toolbar/PassiveGraphicsItem.h"
#include "editor/annotation-views/PlacedAnnotationView.h"
#include "model/Annotations.h"

namespace lumadex {

// A placed measurement: the dashed ruler with its end caps and the length ("N px") on a plate of
// the window colour 16 above the middle of the line, never turned. While selected, a highlight
// over the line and the label (accent at 0.45, width + 5) and a handle at each end that moves
// that end, free of any constraint. Clicks land on the band of max(width + 10, 20) along the
// line. Its menu has no "Duplicate".
class MeasurementAnnotationView final : public PlacedAnnotationView<MeasurementAnnotation> {
public:
    MeasurementAnnotationView(MeasurementAnnotation annotation, bool isSelected, Closures closures,
                              QGraphicsItem* parent = nullptr);
    ~MeasurementAnnotationView() override;

    static QString accessibilityIdentifier() { return QStringLiteral("annotation.measurement"); }
    QString lengthText() const;
    QString accessibilityLabel() const;
    // The plate behind the length, centred 16 above the middle of the line.
    QRectF labelRect() const;

    EnhancedControlPoint* startHandle() const { return startHandle_; }
    EnhancedControlPoint* endHandle() const { return endHandle_; }

    QPainterPath hitArea() const override;
    void populateContextMenu(QMenu& menu) const override;
    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

protected:
    void rebuilt() override;

private:
    EnhancedControlPoint* makeHandle(QPointF MeasurementAnnotation::*end);
    double length() const;

    EnhancedControlPoint* startHandle_ = nullptr;
    EnhancedControlPoint* endHandle_ = nullptr;
};

// The ruler being dragged out with the measurement tool: line and caps as placed, faded to 0.8
// as one. The length label beside it is the canvas's own. It takes no pointer input.
class MeasurementDrawingPreview final : public PassiveGraphicsItem {
public:
    MeasurementDrawingPreview(QPointF startPoint, QPointF endPoint, QColor color,
                              double strokeWidth, QGraphicsItem* parent = nullptr);

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

private:
    QPointF startPoint_;
    QPointF endPoint_;
    QColor color_;
    double strokeWidth_;
};

} // namespace lumadex
