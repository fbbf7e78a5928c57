#include "editor/canvas/CanvasPointerRules.h"

#include "editor/colors/ColorPickerViewModel.h"
#include "editor/core/EditorViewModel.h"
#include "ocr/OCRViewModel.h"

namespace lumadex::canvaspointer {

Qt::CursorShape canvasCursor(const CursorInputs& inputs) {
    if (!inputs.isAnnotationMode) {
        return inputs.isHoveringInactiveAnnotation ? Qt::OpenHandCursor : Qt::ArrowCursor;
    }
    if (inputs.isDraggingAnnotation) {
        return Qt::ClosedHandCursor;
    }
    if (inputs.isHoveringAnnotation) {
        return Qt::OpenHandCursor;
    }
    return cursor(inputs.tool);
}

bool canInteractWithAnnotations(const EditorViewModel& viewModel) {
    const OCRViewModel& ocr = viewModel.ocrVM();
    return viewModel.annotationVM().annotationsVisible() &&
           !viewModel.colorPickerVM().isColorPickingMode() && !ocr.isRegionSelectionMode() &&
           ocr.highlightedRegions().empty();
}

} // namespace lumadex::canvaspointer
