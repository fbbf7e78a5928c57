#pragma once

#include "editor/annotation-editing/AnnotationEditingHost.h"
#include "editor/annotation-editing/PublishedValue.h"

#include <QPointF>
#include <optional>

namespace lumadex {

// The eraser: each position of an erasing drag deletes every annotation its circle touches.
// Points and radius in canvas points.
class AnnotationEraser {
public:
    explicit AnnotationEraser(AnnotationEditingHost& host) : host_(host) {}

    PublishedValue<std::optional<QPointF>> position; // the eraser's centre during a drag
    PublishedValue<bool> isErasing{false};

    // Moves the eraser there and deletes what its circle touches, one recorded delete each;
    // the focus goes when its annotation does. The drag stays on until the canvas ends it.
    void eraseAt(QPointF center, double radius);

private:
    AnnotationEditingHost& host_;
};

} // namespace lumadex
