#include "capture/WindowPickerWindow.h"

#include "capture/OverlayScreen.h"
#include "capture/ScreenSnapshotProvider.h"
#include "capture/WindowPickerOverlayView.h"

#include <QCursor>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QScreen>

namespace lumadex {

WindowPickerWindow::WindowPickerWindow(std::shared_ptr<ScreenSnapshotProvider> provider,
                                       WindowListProvider windowList, Completion completion)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                           Qt::X11BypassWindowManagerHint | Qt::NoDropShadowWindowHint),
      completion_(std::move(completion)), provider_(std::move(provider)),
      windowList_(std::move(windowList)) {
    setObjectName(QStringLiteral("windowPicker.window"));
    if (QScreen* screen = screenUnderMouse()) {
        setScreen(screen);
        setGeometry(screen->geometry());
    } else {
        setGeometry(0, 0, 1920, 1080);
    }
    QPointer<WindowPickerWindow> self(this);
    pickerView_ = new WindowPickerOverlayView(
        QRect(QPoint(0, 0), geometry().size()),
        [self](const WindowCaptureResult& result) {
            if (self && !self->closed_) {
                const Completion completion = self->completion_;
                completion(result);
            }
        },
        this);
    pickerView_->setObjectName(QStringLiteral("windowPicker.overlay"));
}

WindowPickerWindow::~WindowPickerWindow() {
    finish();
}

void WindowPickerWindow::showPicker() {
    if (closed_) {
        return;
    }
    QScreen* screen = screenUnderMouse();
    std::optional<QImage> still;
    QRectF displayBounds = geometry();
    if (screen != nullptr && provider_) {
        const ScreenDisplay display = displayOf(*provider_, screen);
        displayBounds = display.bounds;
        if (std::expected<QImage, CaptureError> grabbed = provider_->captureDisplay(display)) {
            still = std::move(*grabbed);
        } // without a still the picker dims a black backdrop; picking still works
    }
    // Taken before the window shows, so the picker is in neither the still nor the list; not
    // refreshed while the picker is open.
    std::vector<WindowInfo> windows = windowList_ ? windowList_() : std::vector<WindowInfo>{};
    pickerView_->setFrozenImage(std::move(still), displayBounds);
    pickerView_->setWindowList(std::move(windows));

    if (screen != nullptr) {
        setScreen(screen);
        setGeometry(screen->geometry());
    }
    show();
    raise();
    activateWindow();
    pickerView_->setFocus(Qt::OtherFocusReason);
    // Override-redirect windows get no focus from a window manager: take the keyboard so that
    // Escape reaches us, and the pointer so that no click falls through to a panel.
    pickerView_->grabKeyboard();
    pickerView_->grabMouse();
    if (!cursorPushed_) {
        QGuiApplication::setOverrideCursor(QCursor(Qt::ArrowCursor));
        cursorPushed_ = true;
    }
}

void WindowPickerWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        if (!closed_) {
            const Completion completion = completion_;
            completion(WindowCaptureResult(WindowCaptureCancelled{}));
        }
        return;
    }
    QWidget::keyPressEvent(event);
}

void WindowPickerWindow::closeEvent(QCloseEvent* event) {
    finish();
    QWidget::closeEvent(event);
}

void WindowPickerWindow::resizeEvent(QResizeEvent* event) {
    pickerView_->setGeometry(rect());
    QWidget::resizeEvent(event);
}

void WindowPickerWindow::finish() {
    closed_ = true;
    if (pickerView_ != nullptr) {
        pickerView_->releaseKeyboard();
        pickerView_->releaseMouse();
    }
    // Pop only what showPicker pushed, and only once.
    if (cursorPushed_) {
        cursorPushed_ = false;
        QGuiApplication::restoreOverrideCursor();
    }
}

} // namespace lumadex
