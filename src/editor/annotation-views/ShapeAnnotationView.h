#pragma once

#include "editor/annotation-toolbar/DimensionLabelView.h"
#include "editor/annotation-views/PlacedAnnotationView.h"
#include "editor/annotation-views/ShapeResizeSession.h"

namespace lumadex {

// What the rectangle, circle and blur views share: resize handles that exist while the shape is
// selected, the resize drag's transient state and the size label shown during it. A kind gives
// each handle's place and drag, and the label's text and place, and may choose its handle type.
template <typename Annotation, std::size_t HandleCount, typename Handle = ShapeControlPoint>
class ShapeAnnotationView : public PlacedAnnotationView<Annotation> {
public:
    using Closures = typename PlacedAnnotationView<Annotation>::Closures;

    bool isDraggingControlPoint() const { return session_.isDragging(); }
    // The size label; null unless a resize handle is being dragged.
    DimensionLabelView* sizeLabel() const { return sizeLabel_; }

protected:
    ShapeAnnotationView(Annotation annotation, bool isSelected, Closures closures,
                        double controlPointSize, double snapThreshold,
                        const DrawingConstraintServiceProtocol& constraintService,
                        QGraphicsItem* parent)
        : PlacedAnnotationView<Annotation>(std::move(annotation), isSelected, std::move(closures),
                                           parent),
          controlPointSize_(controlPointSize), snapThreshold_(snapThreshold),
          constraints_(constraintService) {}

    ~ShapeAnnotationView() override {
        // A drag under way still ends through the closures, while they exist; the kind's label
        // is gone by then.
        session_.stopReporting();
        for (Handle*& handle : handles_) {
            delete std::exchange(handle, nullptr);
        }
    }

    // The fields of the handle at that index, without its start and end (added here).
    virtual RotatingControlPointFields handlePlacement(std::size_t index) = 0;
    // The label's text and the top middle of the shape it stands above.
    virtual std::pair<QString, QPointF> sizeLabelContent() const = 0;

    void rebuilt() override {
        syncShapeHandles(this->isSelected(), handles_, this, [this](std::size_t index) {
            RotatingControlPointFields fields = handlePlacement(index);
            fields.size = controlPointSize_;
            fields.onDragStart = [this] {
                session_.begin();
                callIfPresent(this->closures().onResizeStart);
            };
            fields.onDragEnd = [this] {
                session_.end();
                callIfPresent(this->closures().onResizeEnd);
            };
            return fields;
        });
        refreshSizeLabel();
    }

    Handle* handleAt(std::size_t index) const { return handles_[index]; }

    // For shapes with rectangular `bounds`: the handle at `which` of the bounds, a corner taking
    // Shift and an edge not, each step resizing by the rectangle's rules.
    RotatingControlPointFields rectangleHandleFields(RectangleHandle which) {
        RotatingControlPointFields fields;
        fields.position = handlePosition(this->annotation().bounds, which);
        fields.controlPointType =
            isCorner(which) ? ControlPointType::corner : ControlPointType::edge;
        fields.onDrag = [this, which](QPointF point) { resizeRectangle(which, point, false); };
        if (isCorner(which)) {
            fields.onDragWithModifiers = [this, which](QPointF point, bool shiftDown) {
                resizeRectangle(which, point, shiftDown);
            };
        }
        return fields;
    }
    // One step: its snap flags queued, the resized copy reported when the step is accepted.
    void resizeRectangle(RectangleHandle which, QPointF point, bool shiftDown) {
        const RectangleResizeStep step = rectangleResizeStep(
            this->annotation().bounds, which, point, shiftDown, constraints_, snapThreshold_);
        if (step.flags) {
            session_.queueFlags(*step.flags);
        }
        if (step.bounds) {
            Annotation resized = this->annotation();
            resized.bounds = *step.bounds;
            this->report(resized);
        }
    }
    const ShapeResizeSession& session() const { return session_; }
    ShapeResizeSession& session() { return session_; }
    double snapThreshold() const { return snapThreshold_; }
    const DrawingConstraintServiceProtocol& constraints() const { return constraints_; }

private:
    void refreshSizeLabel() {
        std::optional<QString> text;
        QPointF topMiddle;
        if (this->isSelected() && session_.isDragging()) {
            std::tie(text, topMiddle) = sizeLabelContent();
        }
        showSizeLabel(sizeLabel_, this, text, topMiddle, session_.isSnapped());
    }

    double controlPointSize_;
    double snapThreshold_;
    const DrawingConstraintServiceProtocol& constraints_;
    ShapeResizeSession session_{[this] { refreshSizeLabel(); }};
    std::array<Handle*, HandleCount> handles_{};
    DimensionLabelView* sizeLabel_ = nullptr;
};

} // namespace lumadex
