#include "editor/annotation-editing/AnnotationViewModel.h"

// The operations the face forwards to its gesture parts: the rubber band, moving the focused
// annotation, drawing, the eraser and numbered markers.

namespace lumadex {

void AnnotationViewModel::beginSelectionRect(QPointF point) {
    rubberBand_.begin(point);
}

void AnnotationViewModel::endSelectionRect() {
    rubberBand_.finish();
}

void AnnotationViewModel::resetSelectionRect() {
    rubberBand_.reset();
}

std::optional<QRectF> AnnotationViewModel::selectionRect() const {
    return rubberBand_.rect();
}

void AnnotationViewModel::selectAnnotationsInRect(const QRectF& rect) {
    rubberBand_.selectIn(rect);
}

void AnnotationViewModel::beginDraggingAnnotation() {
    move_.begin();
}

void AnnotationViewModel::dragSelectedAnnotation(QSizeF translation) {
    move_.step(translation);
}

void AnnotationViewModel::endDraggingAnnotation() {
    move_.end();
}

void AnnotationViewModel::startDrawing(QPointF point) {
    drawing_.start(point);
}

void AnnotationViewModel::continueDrawing(QPointF point) {
    drawing_.extend(point);
}

void AnnotationViewModel::finishDrawing() {
    drawing_.finish();
}

void AnnotationViewModel::resetDrawingState() {
    drawing_.reset();
}

std::optional<AnyAnnotation> AnnotationViewModel::createAnnotationFromDrawing(QPointF start,
                                                                              QPointF end) const {
    return drawing_.annotationFor(start, end);
}

AnyAnnotation AnnotationViewModel::createTextAnnotation(QPointF point) {
    return drawing_.placeText(point);
}

bool AnnotationViewModel::isNewlyCreatedTextAnnotation(const QUuid& id) const {
    return newlyCreatedTextAnnotationId_ == id;
}

void AnnotationViewModel::eraseAnnotations(QPointF point, double radius) {
    eraser_.eraseAt(point, radius);
}

void AnnotationViewModel::beginNumberEdit(const NumberAnnotation& annotation) {
    numbers_.begin(annotation);
}

void AnnotationViewModel::commitNumberEdit() {
    numbers_.commit();
}

void AnnotationViewModel::renumberNumberAnnotations(const std::optional<QUuid>& from,
                                                    std::int64_t startingAt) {
    numbers_.renumber(from, startingAt);
}

void AnnotationViewModel::recalculateNextNumber() {
    numbers_.recalculateNextNumber();
}

} // namespace lumadex
