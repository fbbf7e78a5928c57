#include "capture/RegionCaptureWindow.h"

#include "capture/RegionCaptureOverlayView.h"
#include "capture/ScreenSnapshotProvider.h"

#include <QCursor>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <cmath>
#include <cstdio>

namespace lumadex {

namespace {

// The display record of a toolkit screen; built from the screen itself when the desktop's
// layout does not list it.
ScreenDisplay displayOf(const ScreenSnapshotProvider& provider, QScreen* screen) {
    if (std::optional<ScreenDisplay> display = provider.display(provider.displayID(screen))) {
        return *display;
    }
    ScreenDisplay display;
    display.name = screen->name();
    display.bounds = screen->geometry();
    display.scale = screen->devicePixelRatio();
    const QRectF g = screen->geometry();
    display.pixelBounds =
        QRect(std::lround(g.x() * display.scale), std::lround(g.y() * display.scale),
              std::lround(g.width() * display.scale), std::lround(g.height() * display.scale));
    return display;
}

} // namespace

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
    if (QScreen* screen = QGuiApplication::screenAt(QCursor::pos())) {
        return screen;
    }
    if (QScreen* primary = QGuiApplication::primaryScreen()) {
        return primary;
    }
    const QList<QScreen*> screens = QGuiApplication::screens();
    return screens.isEmpty() ? nullptr : screens.first();
}

void RegionCaptureWindow::beginCapture() {
    captureScreen_ = screenUnderMouse();
    overlayView_->setSnapEnabled(options_.snapEnabled);
    overlayView_->setMagnifierEnabled(options_.magnifierEnabled);
    bool confirmation = options_.confirmationMode;
    if (confirmation && !toolbarHooks_) {
        std::fprintf(stderr, "[RegionCaptureWindow] no capture toolbar: reporting the selection "
                             "without confirmation\n");
        confirmation = false;
    }
    overlayView_->setConfirmationMode(confirmation);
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
    overlayView_->grabMouse();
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
        overlayView_->releaseMouse();
    }
    // Pop only what beginCapture pushed, and only once.
    if (cursorPushed_) {
        cursorPushed_ = false;
        QGuiApplication::restoreOverrideCursor();
    }
}

} // namespace lumadex
