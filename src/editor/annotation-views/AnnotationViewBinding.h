#pragma once

#include "editor/annotation-editing/DrawingConstraintService.h"
#include "editor/annotation-views/AnnotationViewClosures.h"
#include "model/Annotations.h"
#include "model/CanvasToImageMapping.h"

#include <QPointF>
#include <QUuid>
#include <functional>

class QGraphicsItem;

namespace lumadex {

class AnnotationViewModel;
class ArrowAnnotationView;
class BlurAnnotationView;
class BrushAnnotationView;
class CircleAnnotationView;
class MeasurementAnnotationView;
class NumberAnnotationView;
class RectangleAnnotationView;
class TextAnnotationView;
struct NumberEditInputs;
struct NumberMarkerClosures;
struct TextViewInputs;

// The builder's side of the placed-annotation views: what each closure does to the annotation
// view model, so the canvas layer and the tests bind views alike. Every edit is one undo step:
// an update that differs is one modify (an equal one records nothing), delete, bring to front
// and send to back one operation each, a duplicate one add; the resize flag and the selection
// record nothing. Selecting goes through the editor (`beginEditing` enters annotation mode when
// needed, then selects); the closures reach the model when they run, not when they are built.
class AnnotationViewBinding {
public:
    static constexpr double controlPointSize = 10;
    static constexpr double arrowControlPointSize = 12;
    static constexpr double snapThreshold = 5;
    // Where a duplicate lands, from the original.
    static constexpr QPointF duplicateOffset{20, 20};
    // A duplicated marker lands further off, clear of the original's disc.
    static constexpr QPointF numberDuplicateOffset{30, 30};
    static constexpr double maxAutoExpandWidth = 500;

    AnnotationViewBinding(
        AnnotationViewModel& model, std::function<void(const QUuid&)> beginEditing,
        const DrawingConstraintServiceProtocol& constraints = DrawingConstraintService::shared());

    // The closures for a view built with `annotation`; they act on its id.
    template <typename Annotation>
    AnnotationViewClosures<Annotation> closures(const Annotation& annotation) const;

    // One factory per kind, with the constants the views are built with.
    ArrowAnnotationView* makeView(const ArrowAnnotation& annotation, bool isSelected,
                                  QGraphicsItem* parent = nullptr) const;
    RectangleAnnotationView* makeView(const RectangleAnnotation& annotation, bool isSelected,
                                      QGraphicsItem* parent = nullptr) const;
    CircleAnnotationView* makeView(const CircleAnnotation& annotation, bool isSelected,
                                   QGraphicsItem* parent = nullptr) const;
    BrushAnnotationView* makeView(const BrushAnnotation& annotation, bool isSelected,
                                  QGraphicsItem* parent = nullptr) const;
    MeasurementAnnotationView* makeView(const MeasurementAnnotation& annotation, bool isSelected,
                                        QGraphicsItem* parent = nullptr) const;
    TextAnnotationView* makeView(const TextAnnotation& annotation, bool isSelected,
                                 QGraphicsItem* parent = nullptr) const;
    NumberAnnotationView* makeView(const NumberAnnotation& annotation, bool isSelected,
                                   QGraphicsItem* parent = nullptr) const;

    // The text view's inputs: newly created while the model names it; its editing state goes
    // to the model (beginning clears the newly-created mark, so the editor opens only once).
    TextViewInputs textInputs(const TextAnnotation& annotation) const;
    // A marker's view of the number editing state: the edited marker's entry and error, empty
    // for every other marker.
    NumberEditInputs numberEditInputs(const NumberAnnotation& annotation) const;
    // Editing, renumbering and deleting with renumbering through the model.
    NumberMarkerClosures numberClosures(const NumberAnnotation& annotation) const;

    // The blur layer's side. A region is stored in image points and shown where the screenshot
    // lies on the canvas: `screenshotOnCanvas` carries the screenshot's size in points onto that
    // rectangle, which also clips the region's fill. Edits are carried back through it before
    // they are stored (dropped when it is not valid); a duplicate is moved in shown points.
    AnnotationViewClosures<BlurAnnotation>
    blurClosures(const BlurAnnotation& storedRegion,
                 const CanvasToImageMapping& screenshotOnCanvas) const;
    BlurAnnotationView* makeView(const BlurAnnotation& storedRegion, bool isSelected,
                                 const CanvasToImageMapping& screenshotOnCanvas,
                                 QGraphicsItem* parent = nullptr) const;
    void rebuild(BlurAnnotationView& view, const BlurAnnotation& storedRegion, bool isSelected,
                 const CanvasToImageMapping& screenshotOnCanvas) const;

    // Rebuilds a view with a newer value and selection; its transient state stays.
    template <typename View, typename Annotation>
    void rebuild(View& view, const Annotation& annotation, bool isSelected) const {
        view.rebuild(annotation, isSelected, closures(annotation));
    }
    void rebuild(TextAnnotationView& view, const TextAnnotation& annotation, bool isSelected) const;
    void rebuild(NumberAnnotationView& view, const NumberAnnotation& annotation,
                 bool isSelected) const;

private:
    AnnotationViewModel* model_;
    std::function<void(const QUuid&)> beginEditing_;
    const DrawingConstraintServiceProtocol* constraints_;
};

} // namespace lumadex
