#include "capture/RegionCaptureWindow.h"

#include "capture/CaptureToolbar.h"
#include "capture/OverlayScreen.h"
#include "capture/RegionCaptureOverlayView.h"
#include "capture/ScreenSnapshotProvider.h"

#include <QCursor>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QWindow>
#include <cmath>

namespace lumadex {

RegionCaptureWindow::RegionCaptureWindow(std::shared_ptr<ScreenSnapshotProvider> snapshotProvider,
                                         WindowListProvider windowList,
                                         RegionCaptureOptions options, Completion completion)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                           Qt::X11BypassWindowManagerHint | Qt::NoDropShadowWindowHint),
      completion_(std::move(completion)), snapshotProvider_(std::move(snapshotProvider)),
      windowList_(std::move(windowList)), options_(options) {
    setObjectName(QStringLiteral("regionCapture.window"));
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_ShowWithoutActivating, false);
    captureScreen_ = screenUnderMouse();
    if (captureScreen_) {
        setScreen(captureScreen_);
        setGeometry(captureScreen_->geometry());
    }
    QPointer<RegionCaptureWindow> self(this);
    overlayView_ = new RegionCaptureOverlayView(
        QRect(QPoint(0, 0), geometry().size()),
        [self](const RegionCaptureResult& result) {
            if (self && !self->closed_) {
                const Completion completion = self->completion_;
                completion(result);
            }
        },
        this);
    overlayView_->setObjectName(QStringLiteral("regionCapture.overlay"));
    overlayView_->setCursorRequest([self](Qt::CursorShape shape) {
        if (self && self->cursorPushed_) {
            QGuiApplication::changeOverrideCursor(QCursor(shape));
        }
    });
}

RegionCaptureWindow::~RegionCaptureWindow() {
    finish();
}

void RegionCaptureWindow::setToolbarHooks(std::shared_ptr<CaptureToolbarHooks> hooks) {
    toolbarHooks_ = std::move(hooks);
}

QScreen* RegionCaptureWindow::screenUnderMouse() {
    return lumadex::screenUnderMouse();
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
    if (closed_ || !screen) {
        return;
    }
    const ScreenDisplay display = displayOf(*snapshotProvider_, screen);
    std::optional<QImage> still;
    if (std::expected<QImage, CaptureError> grabbed = snapshotProvider_->captureDisplay(display)) {
        still = std::move(*grabbed);
    } // a failed still is not reported: the overlay then shows the live screen
    // Taken after the still and before the window shows, so the window is never in it.
    std::vector<WindowInfo> windows = windowList_ ? windowList_() : std::vector<WindowInfo>{};

    // The owner may have closed the window while the still was being taken: it must then
    // neither appear nor push the cursor.
    if (closed_) {
        return;
    }
    overlayView_->setFrozenImage(std::move(still), display.bounds, display.scale);
    overlayView_->setWindowList(std::move(windows));

    setScreen(screen);
    setGeometry(screen->geometry());
    show();
    raise();
    activateWindow();
    overlayView_->setFocus(Qt::OtherFocusReason);
    // Override-redirect windows get no focus from a window manager: take the keyboard so that
    // Escape reaches us, and the pointer so that no click falls through to a panel.
    overlayView_->grabKeyboard();
    // The pointer is grabbed for the whole window rather than for the overlay, so that the
    // capture toolbar's buttons over it still get their clicks.
    if (QWindow* handle = windowHandle()) {
        handle->setMouseGrabEnabled(true);
    }
    QGuiApplication::setOverrideCursor(QCursor(Qt::CrossCursor));
    cursorPushed_ = true;
}

void RegionCaptureWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        if (!closed_) {
            const Completion completion = completion_;
            completion(RegionCaptureResult(RegionCaptureCancelled{}));
        }
        return;
    }
    QWidget::keyPressEvent(event);
}

void RegionCaptureWindow::closeEvent(QCloseEvent* event) {
    finish();
    QWidget::closeEvent(event);
}

void RegionCaptureWindow::resizeEvent(QResizeEvent* event) {
    overlayView_->setGeometry(rect());
    QWidget::resizeEvent(event);
}

void RegionCaptureWindow::finish() {
    closed_ = true;
    if (overlayView_ != nullptr) {
        overlayView_->releaseKeyboard();
    }
    if (QWindow* handle = windowHandle()) {
        handle->setMouseGrabEnabled(false);
    }
    // Pop only what beginCapture pushed, and only once.
    if (cursorPushed_) {
        cursorPushed_ = false;
        QGuiApplication::restoreOverrideCursor();
    }
}

} // namespace lumadex
