#include "capture/overlay/FrozenScreenWindow.h"

#include "capture/ScreenSnapshotProvider.h"
#include "capture/overlay/OverlayScreen.h"

#include <QCursor>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QWindow>

namespace lumadex {

FrozenScreenWindow::FrozenScreenWindow(const QString& name)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                           Qt::X11BypassWindowManagerHint | Qt::NoDropShadowWindowHint) {
    setObjectName(name);
    setAttribute(Qt::WA_ShowWithoutActivating, false);
    if (QScreen* screen = screenUnderMouse()) {
        setScreen(screen);
        setGeometry(screen->geometry());
    } else {
        setGeometry(0, 0, 1920, 1080);
    }
}

FrozenScreenWindow::~FrozenScreenWindow() {
    finish();
}

FrozenScreen FrozenScreenWindow::freeze(ScreenSnapshotProvider* provider, QScreen* screen,
                                        const WindowListProvider& windowList,
                                        const QRectF& fallbackBounds) {
    FrozenScreen frozen;
    frozen.display.bounds = fallbackBounds;
    if (screen != nullptr && provider != nullptr) {
        frozen.display = displayOf(*provider, screen);
        if (std::expected<QImage, CaptureError> grabbed =
                provider->captureDisplay(frozen.display)) {
            frozen.still = std::move(*grabbed);
        } // a failed still is not reported: each overlay has its way of showing without one
    }
    // Taken after the still and before the window shows, so the window is in neither.
    if (windowList) {
        frozen.windows = windowList();
    }
    return frozen;
}

void FrozenScreenWindow::setContent(QWidget* content) {
    content_ = content;
    content_->setGeometry(rect());
}

void FrozenScreenWindow::open(QScreen* screen, bool showsStill, Qt::CursorShape cursor) {
    setSeeThrough(!showsStill);
    if (screen != nullptr) {
        setScreen(screen);
        setGeometry(screen->geometry());
    }
    show();
    raise();
    activateWindow();
    content_->setFocus(Qt::OtherFocusReason);
    // Override-redirect windows get no focus from a window manager: take the keyboard so that
    // Escape reaches us, and the pointer so that no click falls through to a panel. The pointer
    // is grabbed for the whole window rather than for the content, so that widgets over the
    // content (the capture toolbar) still get their clicks.
    content_->grabKeyboard();
    if (QWindow* handle = windowHandle()) {
        handle->setMouseGrabEnabled(true);
    }
    if (!cursorPushed_) {
        QGuiApplication::setOverrideCursor(QCursor(cursor));
        cursorPushed_ = true;
    }
}

void FrozenScreenWindow::setSeeThrough(bool seeThrough) {
    if (testAttribute(Qt::WA_TranslucentBackground) == seeThrough) {
        return;
    }
    // The window's visual is chosen when its native window is made: a window that changes from
    // opaque to see-through or back needs a new one.
    if (testAttribute(Qt::WA_WState_Created)) {
        destroy();
    }
    setAttribute(Qt::WA_TranslucentBackground, seeThrough);
}

void FrozenScreenWindow::changeCursor(Qt::CursorShape cursor) {
    if (cursorPushed_) {
        QGuiApplication::changeOverrideCursor(QCursor(cursor));
    }
}

void FrozenScreenWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        if (!closed_) {
            escapePressed();
        }
        return;
    }
    QWidget::keyPressEvent(event);
}

void FrozenScreenWindow::closeEvent(QCloseEvent* event) {
    finish();
    QWidget::closeEvent(event);
}

void FrozenScreenWindow::resizeEvent(QResizeEvent* event) {
    if (content_ != nullptr) {
        content_->setGeometry(rect());
    }
    QWidget::resizeEvent(event);
}

void FrozenScreenWindow::finish() {
    closed_ = true;
    if (content_ != nullptr) {
        content_->releaseKeyboard();
    }
    if (QWindow* handle = windowHandle()) {
        handle->setMouseGrabEnabled(false);
    }
    // Pop only what open pushed, and only once.
    if (cursorPushed_) {
        cursorPushed_ = false;
        QGuiApplication::restoreOverrideCursor();
    }
}

} // namespace lumadex
