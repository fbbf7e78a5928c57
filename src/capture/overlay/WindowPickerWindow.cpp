#include "capture/overlay/WindowPickerWindow.h"

#include "capture/ScreenSnapshotProvider.h"
#include "capture/overlay/OverlayScreen.h"
#include "capture/overlay/WindowPickerOverlayView.h"

#include <QPointer>

namespace lumadex {

WindowPickerWindow::WindowPickerWindow(std::shared_ptr<ScreenSnapshotProvider> provider,
                                       WindowListProvider windowList, Completion completion)
    : FrozenScreenWindow(QStringLiteral("windowPicker.window")), completion_(std::move(completion)),
      provider_(std::move(provider)), windowList_(std::move(windowList)) {
    QPointer<WindowPickerWindow> self(this);
    pickerView_ = new WindowPickerOverlayView(
        rect(),
        [self](const WindowCaptureResult& result) {
            if (self && !self->isClosed()) {
                const Completion completion = self->completion_;
                completion(result);
            }
        },
        this);
    pickerView_->setObjectName(QStringLiteral("windowPicker.overlay"));
    setContent(pickerView_);
}

void WindowPickerWindow::showPicker() {
    if (isClosed()) {
        return;
    }
    QScreen* screen = screenUnderMouse();
    // Not refreshed while the picker is open. Without a still the picker dims a black
    // backdrop; picking still works.
    FrozenScreen frozen = freeze(provider_.get(), screen, windowList_, geometry());
    pickerView_->setFrozenImage(std::move(frozen.still), frozen.display.bounds);
    pickerView_->setWindowList(std::move(frozen.windows));
    // The picker paints every pixel, still or not.
    open(screen, true, Qt::ArrowCursor);
}

void WindowPickerWindow::escapePressed() {
    const Completion completion = completion_;
    completion(WindowCaptureResult(WindowCaptureCancelled{}));
}

} // namespace lumadex
