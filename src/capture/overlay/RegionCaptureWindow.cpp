#include "capture/overlay/RegionCaptureWindow.h"

#include "capture/CaptureToolbar.h"
#include "capture/ScreenSnapshotProvider.h"
#include "capture/overlay/OverlayScreen.h"
#include "capture/overlay/RegionCaptureOverlayView.h"

#include <QScreen>

namespace lumadex {

RegionCaptureWindow::RegionCaptureWindow(std::shared_ptr<ScreenSnapshotProvider> snapshotProvider,
                                         WindowListProvider windowList,
                                         RegionCaptureOptions options, Completion completion)
    : FrozenScreenWindow(QStringLiteral("regionCapture.window")),
      completion_(std::move(completion)), snapshotProvider_(std::move(snapshotProvider)),
      windowList_(std::move(windowList)), options_(options) {
    makeOverlayView();
}

void RegionCaptureWindow::makeOverlayView() {
    if (overlayView_ != nullptr) {
        // Its completion may be on the stack: it goes in a later turn, hidden until then.
        overlayView_->hide();
        overlayView_->deleteLater();
    }
    QPointer<RegionCaptureWindow> self(this);
    overlayView_ = new RegionCaptureOverlayView(
        rect(),
        [self](const RegionCaptureResult& result) {
            if (self && !self->isClosed()) {
                const Completion completion = self->completion_;
                completion(result);
            }
        },
        this);
    overlayView_->setObjectName(QStringLiteral("regionCapture.overlay"));
    overlayView_->setCursorRequest([self](Qt::CursorShape shape) {
        if (self) {
            self->changeCursor(shape);
        }
    });
    overlayView_->show();
    setContent(overlayView_);
}

void RegionCaptureWindow::setToolbarHooks(std::shared_ptr<CaptureToolbarHooks> hooks) {
    toolbarHooks_ = std::move(hooks);
}

void RegionCaptureWindow::prepareCapture(RegionCaptureOptions options, Completion completion) {
    options_ = options;
    completion_ = std::move(completion);
    toolbarHooks_.reset();
    makeOverlayView();
    reopen();
}

void RegionCaptureWindow::beginCapture() {
    captureScreen_ = screenUnderMouse();
    overlayView_->setSnapEnabled(options_.snapEnabled);
    overlayView_->setMagnifierEnabled(options_.magnifierEnabled);
    if (options_.confirmationMode && !toolbarHooks_) {
        toolbarHooks_ = std::make_shared<CaptureToolbar>();
    }
    overlayView_->setConfirmationMode(options_.confirmationMode);
    overlayView_->setToolbarHooks(toolbarHooks_);
    // Posted on the window itself: a window destroyed before then drops the call.
    QMetaObject::invokeMethod(
        this, [this, screen = captureScreen_] { takeStillAndShow(screen); }, Qt::QueuedConnection);
}

void RegionCaptureWindow::takeStillAndShow(QPointer<QScreen> screen) {
    if (isClosed() || !screen) {
        return;
    }
    FrozenScreen frozen = freeze(snapshotProvider_.get(), screen, windowList_);
    // The owner may have closed the window while the still was being taken: it must then
    // neither appear nor push the cursor.
    if (isClosed()) {
        return;
    }
    // Without a still the overlay shows the live screen through a see-through window.
    const bool showsStill = frozen.still.has_value();
    overlayView_->setFrozenImage(std::move(frozen.still), frozen.display.bounds,
                                 frozen.display.scale);
    overlayView_->setWindowList(std::move(frozen.windows));
    open(screen, showsStill, Qt::CrossCursor);
}

void RegionCaptureWindow::closeEvent(QCloseEvent* event) {
    FrozenScreenWindow::closeEvent(event);
    // The kept window waits hidden without the 8 MB still: the next capture takes its own.
    overlayView_->clearFrozenImage();
}

void RegionCaptureWindow::escapePressed() {
    const Completion completion = completion_;
    completion(RegionCaptureResult(RegionCaptureCancelled{}));
}

} // namespace lumadex
