#include "editor/backdrop/ScreenChangeWatcher.h"

#include <QEvent>
#include <QScreen>
#include <QWidget>

namespace lumadex {

ScreenChangeWatcher::ScreenChangeWatcher(QWidget* widget, std::function<void()> screenChanged)
    : QObject(widget), widget_(widget), screenChanged_(std::move(screenChanged)) {
    widget_->installEventFilter(this);
    follow();
}

bool ScreenChangeWatcher::eventFilter(QObject* watched, QEvent* event) {
    // A shown or re-parented widget may sit in a window it did not have before.
    if (watched == widget_ &&
        (event->type() == QEvent::Show || event->type() == QEvent::ParentChange)) {
        follow();
    }
    return QObject::eventFilter(watched, event);
}

void ScreenChangeWatcher::follow() {
    QWindow* window = widget_->window()->windowHandle();
    if (window == window_) {
        return;
    }
    disconnect(connection_);
    window_ = window;
    if (window != nullptr) {
        connection_ = connect(window, &QWindow::screenChanged, this, [this] { screenChanged_(); });
    }
}

} // namespace lumadex
