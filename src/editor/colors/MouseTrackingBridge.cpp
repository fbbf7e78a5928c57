#include "editor/colors/MouseTrackingBridge.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWindow>
#include <utility>

namespace lumadex {

MouseTrackingBridge::MouseTrackingBridge(QWidget* parent) : QWidget(parent) {
    setMouseTracking(true);
    setAttribute(Qt::WA_TranslucentBackground);
    qApp->installEventFilter(this);
}

MouseTrackingBridge::~MouseTrackingBridge() {
    qApp->removeEventFilter(this);
    popCursor();
}

bool MouseTrackingBridge::eventFilter(QObject* watched, QEvent* event) {
    // Events reach a window first and then its widgets: watching the window alone sees each
    // event once, and only those of our own window.
    auto* eventWindow = qobject_cast<QWindow*>(watched);
    if (eventWindow == nullptr || eventWindow != window()->windowHandle()) {
        return false;
    }
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::LeftButton || !isVisible() ||
            !rect().contains(mapFromGlobal(mouse->globalPosition()).toPoint())) {
            break;
        }
        if (event->type() == QEvent::MouseButtonDblClick) {
            pendingClick_ = false;
            if (onMouseDoubleClicked) {
                onMouseDoubleClicked();
            }
            break;
        }
        // The second press of a double click arrives as a press followed at once by the
        // double-click event: a press counts as a click only when none followed it.
        firePendingClick(); // an earlier press still waiting was a click after all
        pendingClick_ = true;
        QMetaObject::invokeMethod(
            this, [this] { firePendingClick(); }, Qt::QueuedConnection);
        break;
    }
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
        // A modifier key's own event carries the state from before it (as X11 reports it):
        // the key itself says whether it is now down.
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool pressed = event->type() == QEvent::KeyPress;
        const auto isDown = [&](Qt::Key which, Qt::KeyboardModifier flag) {
            return key->key() == which ? pressed : key->modifiers().testFlag(flag);
        };
        if (onOptionKeyChanged) {
            onOptionKeyChanged(isDown(Qt::Key_Alt, Qt::AltModifier));
        }
        if (onShiftKeyChanged) {
            onShiftKeyChanged(isDown(Qt::Key_Shift, Qt::ShiftModifier));
        }
        break;
    }
    default:
        break;
    }
    return false;
}

void MouseTrackingBridge::mouseMoveEvent(QMouseEvent* event) {
    if (onMouseMoved) {
        onMouseMoved(event->position());
    }
    QWidget::mouseMoveEvent(event);
}

void MouseTrackingBridge::enterEvent(QEnterEvent* event) {
    if (!cursorPushed_) {
        const std::optional<QCursor> cursor = cursorProvider ? cursorProvider() : std::nullopt;
        QGuiApplication::setOverrideCursor(cursor.value_or(QCursor(Qt::ArrowCursor)));
        cursorPushed_ = true;
    }
    QWidget::enterEvent(event);
}

void MouseTrackingBridge::leaveEvent(QEvent* event) {
    popCursor();
    QWidget::leaveEvent(event);
}

void MouseTrackingBridge::firePendingClick() {
    if (std::exchange(pendingClick_, false) && onMouseClicked) {
        onMouseClicked();
    }
}

void MouseTrackingBridge::popCursor() {
    if (cursorPushed_) {
        QGuiApplication::restoreOverrideCursor();
        cursorPushed_ = false;
    }
}

} // namespace lumadex
