#include "recording/RecordingCountdownWindow.h"

#include "platform/DesktopWindowState.h"
#include "recording/RecordingCountdownView.h"

#include <QGuiApplication>
#include <QScreen>

namespace lumadex {

RecordingCountdownWindow::~RecordingCountdownWindow() {
    delete view_;
}

bool RecordingCountdownWindow::showCount(int count) {
    if (view_) {
        view_->setCount(count);
        return true;
    }
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) {
        return false;
    }
    view_ = new RecordingCountdownView(DesktopWindowState::hasCompositingManager());
    // Kept out of the window manager's hands, so nothing stacks above it or frames it; the
    // input region is empty, so clicks reach the windows below.
    view_->setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                          Qt::X11BypassWindowManagerHint | Qt::WindowTransparentForInput |
                          Qt::WindowDoesNotAcceptFocus);
    view_->setAttribute(Qt::WA_ShowWithoutActivating);
    view_->setWindowTitle(QStringLiteral("Lumadex Countdown"));
    view_->setGeometry(screen->geometry());
    view_->setCount(count);
    view_->show();
    return true;
}

void RecordingCountdownWindow::hide() {
    if (view_) {
        view_->hide();
        view_->deleteLater();
        view_ = nullptr;
    }
}

} // namespace lumadex
