#pragma once

#include "model/AnyAnnotation.h"
#include "model/BackdropSettings.h"
#include "model/CanvasState.h"
#include "model/MockupSettings.h"

#include <QImage>
#include <QList>
#include <QSizeF>

namespace lumadex {

// One snapshot of a whole edit, held in memory by the editor-state undo history. Annotation
// equality leaves out colours, so two snapshots that differ only there are equal.
// The list and the image are implicitly shared: consecutive snapshots of an unchanged edit share
// their annotations and pixels instead of copying them. The screenshot is kept so that undoing
// a crop brings back image and canvas together; it is never stored in a document.
struct EditorState {
    QList<AnyAnnotation> annotations; // z-order matters for equality
    CanvasState canvasState;
    BackdropSettings backdrop;
    MockupSettings mockup;
    FrameStyle frameStyle = FrameStyle::none;
    QImage screenshot;

    bool operator==(const EditorState&) const = default;
};

// Scale, rotation and offset of a view; compared exactly.
struct CanvasTransform {
    double scale = 1;
    double rotation = 0;
    QSizeF offset{0, 0};

    bool operator==(const CanvasTransform& other) const {
        return scale == other.scale && rotation == other.rotation &&
               offset.width() == other.offset.width() && offset.height() == other.offset.height();
    }
};

} // namespace lumadex
