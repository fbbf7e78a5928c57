#pragma once

#include "editor/annotation-editing/AnnotationTool.h"

#include <Qt>

namespace lumadex {

class EditorViewModel;

// The pointer's rules over the canvas that read the view models and write nothing.
namespace canvaspointer {

struct CursorInputs {
    bool isAnnotationMode = false;
    bool isHoveringInactiveAnnotation = false;
    bool isDraggingAnnotation = false;
    bool isHoveringAnnotation = false;
    AnnotationTool tool = AnnotationTool::select;
};

// Outside annotation mode the open hand over an annotation a press would open, else the arrow;
// in annotation mode the closed hand while moving, the open hand over an annotation, else the
// tool's own cursor.
Qt::CursorShape canvasCursor(const CursorInputs& inputs);

// Annotations are shown and no colour picking, text-region selection or recognised-text
// highlight has the pointer.
bool canInteractWithAnnotations(const EditorViewModel& viewModel);

} // namespace canvaspointer
} // namespace lumadex
