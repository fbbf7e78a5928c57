#pragma once

#include "editor/annotation-editing/AnnotationEditingHost.h"
#include "editor/annotation-editing/PublishedValue.h"

#include <QRectF>
#include <QSizeF>
#include <optional>

namespace lumadex {

// Moving the focused annotation: begin, any number of steps, end. The steps change the layer
// without recording; the end records one modify (the annotation as the move found it, and as
// it left it) when the bounds changed, so a whole drag is one undo step.
class AnnotationMove {
public:
    explicit AnnotationMove(AnnotationEditingHost& host) : host_(host) {}

    PublishedValue<bool> isDragging{false};
    PublishedValue<std::optional<QRectF>> startBounds;            // bounds when the move began
    PublishedValue<std::optional<AnyAnnotation>> startAnnotation; // the annotation then

    // Does nothing without a focused annotation.
    void begin();
    // Places the focused annotation at its starting bounds shifted by `translation`, measured
    // from where the move began in the annotation's own space (image points for a blur region).
    void step(QSizeF translation);
    void end();

private:
    AnnotationEditingHost& host_;
};

} // namespace lumadex
