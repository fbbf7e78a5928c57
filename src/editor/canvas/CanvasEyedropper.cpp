#include "editor/canvas/CanvasEyedropper.h"

#include "editor/canvas/CanvasGeometry.h"
#include "editor/canvas/CanvasView.h"
#include "editor/colors/ColorPickerOverlayView.h"
#include "editor/colors/ColorPickerViewModel.h"
#include "editor/core/EditorViewModel.h"

#include <QEvent>

namespace lumadex {

CanvasEyedropper::CanvasEyedropper(CanvasView& canvas, QWidget& host)
    : QObject(&host), canvas_(canvas), host_(host) {
    EditorViewModel& editor = canvas_.viewModel();
    connect(&editor.colorPickerVM(), &ColorPickerViewModel::isColorPickingModeChanged, this,
            &CanvasEyedropper::update);
    connect(&editor, &EditorViewModel::screenshotChanged, this, [this] {
        // The eyedropper keeps its own copy of the pixels: a new screenshot needs a new one.
        removeOverlay();
        update();
    });
    host_.installEventFilter(this);
    update();
}

ColorPickerOverlayView* CanvasEyedropper::overlay() const {
    return overlay_;
}

eyedropper::CanvasLayout CanvasEyedropper::layoutOf(const CanvasView& canvas) {
    const ImageTransform shown =
        canvasgeometry::displayedTransform(canvas.viewModel().canvasState().transform);
    return {CanvasTransform{shown.scale, shown.rotation, shown.offset},
            canvas.stableScaledCanvasSize(), canvas.screenshotRect()};
}

void CanvasEyedropper::update() {
    const EditorViewModel& editor = canvas_.viewModel();
    const bool wanted =
        editor.colorPickerVM().isColorPickingMode() && !editor.screenshot().isNull();
    if (!wanted) {
        removeOverlay();
        return;
    }
    if (overlay_) {
        return;
    }
    overlay_ = new ColorPickerOverlayView(
        editor.colorPickerVM(), editor.screenshot(),
        [canvas = QPointer<CanvasView>(&canvas_)] {
            return canvas ? layoutOf(*canvas) : eyedropper::CanvasLayout{};
        },
        &host_);
    overlay_->setGeometry(host_.rect());
    overlay_->installEventFilter(this);
    overlay_->show();
    overlay_->raise();
    canvas_.setFocus(Qt::OtherFocusReason);
}

void CanvasEyedropper::removeOverlay() {
    if (!overlay_) {
        return;
    }
    // Picking may stop from inside the eyedropper's own click (a handler that ends picking after
    // one colour): it goes once that click has returned, and is hidden, so deaf, at once.
    overlay_->hide();
    overlay_->deleteLater();
    overlay_ = nullptr;
}

bool CanvasEyedropper::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &host_ && event->type() == QEvent::Resize && overlay_) {
        overlay_->setGeometry(host_.rect());
    }
    // The pointer coming over the eyedropper gives the keyboard back to the canvas (a toolbar
    // field may have taken it meanwhile), so that Escape ends picking.
    if (watched == overlay_ && event->type() == QEvent::Enter) {
        canvas_.setFocus(Qt::MouseFocusReason);
    }
    return QObject::eventFilter(watched, event);
}

} // namespace lumadex
