#include "editor/core/EditorCropMode.h"

#include "editor/core/EditorEdit.h"

namespace lumadex {

void EditorCropMode::cancel() {
    isCropMode.set(false);
    edit_.canvasState.change([](CanvasState& canvas) { canvas.isCropping = false; });
    cropRect.set(QRectF());
    edit_.canvasState.change([](CanvasState& canvas) { canvas.cropRect.reset(); });
    cropLockAspectRatio.set(false);
    cropLockedRatio.set(std::nullopt);
}

} // namespace lumadex
