#include "editor/annotation-toolbar/AnchoredPopup.h"

#include <QGuiApplication>
#include <QScreen>

namespace lumadex {

namespace {

constexpr int gap = 4;

} // namespace

AnchoredPopup::AnchoredPopup(QWidget* anchor) : QFrame(anchor, Qt::Popup), anchor_(anchor) {
    setFrameShape(QFrame::StyledPanel);
    setAttribute(Qt::WA_NoMouseReplay);
    setAttribute(Qt::WA_DeleteOnClose);
}

void AnchoredPopup::present(Edge edge) {
    adjustSize();
    QPoint origin;
    if (anchor_) {
        const QRect bounds(anchor_->mapToGlobal(QPoint(0, 0)), anchor_->size());
        if (edge == Edge::bottom) {
            origin = QPoint(bounds.center().x() - width() / 2, bounds.bottom() + 1 + gap);
        } else {
            origin = QPoint(bounds.right() + 1 + gap, bounds.center().y() - height() / 2);
        }
    }
    move(origin);
    show();
}

void AnchoredPopup::hideEvent(QHideEvent* event) {
    QFrame::hideEvent(event);
    emit closed();
}

PopoverButton::PopoverButton(QWidget* parent) : QAbstractButton(parent) {
    setFocusPolicy(Qt::NoFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    connect(this, &QAbstractButton::clicked, this, &PopoverButton::toggle);
}

bool PopoverButton::isPopoverShown() const {
    return popup_ && popup_->isVisible();
}

void PopoverButton::closePopover() {
    if (popup_) {
        popup_->close();
    }
}

void PopoverButton::toggle() {
    if (isPopoverShown()) {
        closePopover();
        return;
    }
    popup_ = new AnchoredPopup(this);
    fillPopover(*popup_);
    popup_->present(AnchoredPopup::Edge::bottom);
}

} // namespace lumadex
