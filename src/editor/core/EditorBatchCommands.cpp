#include "editor/core/EditorBatchCommands.h"

#include "batch/BatchProcessorViewModel.h"
#include "editor/core/EditorEdit.h"
#include "editor/watermark/WatermarkViewModel.h"

namespace lumadex {

EditorStyleSettings EditorBatchCommands::currentStyleSettings() const {
    EditorStyleSettings style;
    style.backdrop = edit_.backdrop.get();
    style.mockup = edit_.mockup.get();
    style.frameStyle = edit_.frameStyle.get();
    return style;
}

void EditorBatchCommands::applyCurrentStyleToBatch() {
    batch_.applyStyleToAll(currentStyleSettings());
    if (watermark_.isEnabled()) {
        batch_.applyWatermarkToAll(watermark_.settings());
    }
}

void EditorBatchCommands::loadBatchItem(const BatchItem& item) {
    edit_.screenshot.set(item.image);
    edit_.canvasState.change([&](CanvasState& canvas) {
        canvas.canvasSize = item.image.deviceIndependentSize();
        canvas.transform = ImageTransform{};
    });
    if (item.styleSettings) {
        edit_.backdrop.set(item.styleSettings->backdrop);
        edit_.mockup.set(item.styleSettings->mockup);
        edit_.frameStyle.set(item.styleSettings->frameStyle);
    }
    if (item.watermarkSettings) {
        watermark_.setSettings(*item.watermarkSettings);
        watermark_.setEnabled(true);
    }
}

} // namespace lumadex
