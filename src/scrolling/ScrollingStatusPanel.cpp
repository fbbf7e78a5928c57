#include "scrolling/ScrollingStatusPanel.h"

#include "platform/DesktopWindowState.h"
#include "scrolling/ScrollingStatusView.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScreen>
#include <QVBoxLayout>

namespace lumadex {

ScrollingStatusPanel::ScrollingStatusPanel()
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                           Qt::WindowDoesNotAcceptFocus),
      view_(new ScrollingStatusView(this)) {
    setObjectName("scrollingStatusWindow");
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_TranslucentBackground);
    setFixedSize(ScrollingStatusPlacement::panelSize.toSize());
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(view_, 0, Qt::AlignCenter);
}

std::vector<StatusScreenArea> ScrollingStatusPanel::screenAreas() {
    std::vector<StatusScreenArea> areas;
    QScreen* primary = QGuiApplication::primaryScreen();
    if (primary) {
        areas.push_back({primary->geometry(), primary->availableGeometry()});
    }
    for (QScreen* screen : QGuiApplication::screens()) {
        if (screen != primary) {
            areas.push_back({screen->geometry(), screen->availableGeometry()});
        }
    }
    return areas;
}

std::optional<QPointF> ScrollingStatusPanel::showBeside(const QRectF& region) {
    const std::optional<QPointF> corner = ScrollingStatusPlacement::position(region, screenAreas());
    if (!corner) {
        hide();
        return std::nullopt;
    }
    move(corner->toPoint());
    winId();
    DesktopWindowState::showOnAllDesktops(windowHandle());
    show();
    raise();
    return corner;
}

void ScrollingStatusPanel::keyPressEvent(QKeyEvent* event) {
    if (event->modifiers() & Qt::KeypadModifier) {
        QWidget::keyPressEvent(event); // keypad Enter is not Return
        return;
    }
    std::function<void()> action;
    if (event->key() == Qt::Key_Return) {
        action = onReturn;
    } else if (event->key() == Qt::Key_Escape) {
        action = onEscape;
    } else {
        QWidget::keyPressEvent(event);
        return;
    }
    if (action) {
        action();
    }
}

void ScrollingStatusPanel::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        dragOffset_ = event->globalPosition().toPoint() - pos();
    }
}

void ScrollingStatusPanel::mouseMoveEvent(QMouseEvent* event) {
    if (dragOffset_ && (event->buttons() & Qt::LeftButton)) {
        move(event->globalPosition().toPoint() - *dragOffset_);
    }
}

} // namespace lumadex
