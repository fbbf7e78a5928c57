#include "editor/canvas/EditorCropLayer.h"

#include "editor/canvas/CropOverlayView.h"
#include "editor/core/EditorViewModel.h"

namespace lumadex {

EditorCropLayer::EditorCropLayer(EditorViewModel& editor, QGraphicsItem* place, QObject* parent)
    : QObject(parent), editor_(editor), place_(place) {
    connect(&editor_, &EditorViewModel::isCropModeChanged, this, &EditorCropLayer::update);
    connect(&editor_, &EditorViewModel::screenshotChanged, this, &EditorCropLayer::update);
    for (auto signal :
         {&EditorViewModel::cropRectChanged, &EditorViewModel::cropLockAspectRatioChanged,
          &EditorViewModel::cropLockedRatioChanged}) {
        connect(&editor_, signal, this, &EditorCropLayer::refresh);
    }
    update();
}

EditorCropLayer::~EditorCropLayer() {
    delete overlay_.data();
}

void EditorCropLayer::setImageDisplayRect(const QRectF& rect) {
    // The canvas calls this on every layout, a crop drag's moves included.
    const QSizeF imageSize = editor_.screenshot().deviceIndependentSize();
    if (rect == imageDisplayRect_ && imageSize == imageSize_) {
        return;
    }
    imageDisplayRect_ = rect;
    imageSize_ = imageSize;
    if (overlay_) {
        overlay_->setImageGeometry(rect, editor_.screenshot().deviceIndependentSize());
    }
}

void EditorCropLayer::setAreaSize(QSizeF size) {
    if (size == areaSize_) {
        return;
    }
    areaSize_ = size;
    if (overlay_) {
        overlay_->setAreaSize(size);
    }
}

void EditorCropLayer::update() {
    const bool shown = editor_.isCropMode() && !editor_.screenshot().isNull();
    if (shown && !overlay_) {
        overlay_ = makeOverlay();
    } else if (!shown && overlay_) {
        // Later: leaving crop mode usually starts inside one of the overlay's own handlers.
        overlay_->hide();
        overlay_->deleteLater();
        overlay_ = nullptr;
    } else if (shown) {
        overlay_->setImageGeometry(imageDisplayRect_, editor_.screenshot().deviceIndependentSize());
    }
}

void EditorCropLayer::refresh() {
    if (overlay_) {
        overlay_->refresh();
    }
}

CropOverlayView* EditorCropLayer::makeOverlay() {
    EditorViewModel& editor = editor_;
    CropOverlayBindings bindings{
        .cropRect = [&editor] { return editor.cropRect(); },
        .setCropRect = [&editor](const QRectF& rect) { editor.updateCropRect(rect); },
        .lockAspectRatio = [&editor] { return editor.cropLockAspectRatio(); },
        .setLockAspectRatio = [&editor](bool locked) { editor.setCropAspectRatioLock(locked); },
        .lockedRatio = [&editor] { return editor.cropLockedRatio(); },
        .setLockedRatio =
            [&editor](std::optional<double> ratio) { editor.setCropLockedRatio(ratio); },
        .onConfirm = [&editor] { editor.applyCrop(); },
        .onCancel = [&editor] { editor.cancelCropMode(); },
    };
    auto* overlay = new CropOverlayView(std::move(bindings), place_);
    overlay->setAreaSize(areaSize_);
    overlay->setImageGeometry(imageDisplayRect_, editor_.screenshot().deviceIndependentSize());
    return overlay;
}

} // namespace lumadex
