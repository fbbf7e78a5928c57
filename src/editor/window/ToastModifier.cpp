#include "editor/window/ToastModifier.h"

#include "editor/core/Toast.h"
#include "editor/window/DelayClock.h"

#include <QEvent>
#include <QGraphicsOpacityEffect>
#include <QParallelAnimationGroup>
#include <QPropertyAnimation>
#include <QWidget>

namespace lumadex {

namespace {

constexpr int slideInMilliseconds = 250;

QGraphicsOpacityEffect* opacityOf(QWidget* view) {
    auto* effect = qobject_cast<QGraphicsOpacityEffect*>(view->graphicsEffect());
    if (effect == nullptr) {
        effect = new QGraphicsOpacityEffect(view);
        view->setGraphicsEffect(effect);
    }
    return effect;
}

} // namespace

ToastModifier::ToastModifier(QWidget* host, DelayClock& clock)
    : QObject(host), host_(host), clock_(clock) {
    host_->installEventFilter(this);
}

ToastModifier::~ToastModifier() = default;

void ToastModifier::setToast(std::optional<ToastData> toast) {
    toast_ = std::move(toast);
    present();
    emit toastChanged();
}

void ToastModifier::present() {
    delete view_.data();
    if (!toast_ || !isActive_) {
        dismissal_.reset();
        return;
    }
    view_ = new ToastView(*toast_, host_);
    view_->setAttribute(Qt::WA_TransparentForMouseEvents);
    place();
    view_->show();
    view_->raise();
    // In from the top edge with a fade.
    auto* entrance = new QParallelAnimationGroup(view_);
    auto* slide = new QPropertyAnimation(view_, "pos", entrance);
    slide->setDuration(slideInMilliseconds);
    slide->setStartValue(QPoint(view_->x(), -view_->height()));
    slide->setEndValue(view_->pos());
    slide->setEasingCurve(QEasingCurve::OutCubic);
    auto* fade = new QPropertyAnimation(opacityOf(view_), "opacity", entrance);
    fade->setDuration(slideInMilliseconds);
    fade->setStartValue(0.0);
    fade->setEndValue(1.0);
    entrance->start(QAbstractAnimation::DeleteWhenStopped);
    dismissAfterDuration();
}

void ToastModifier::dismissAfterDuration() {
    dismissal_ = clock_.after(toast_->duration, [this] {
        // The value goes at once; the view it showed leaves with an ease-out fade.
        dismissal_.reset(); // runs from its own copy of this function
        QPointer<ToastView> leaving = view_;
        view_.clear();
        toast_.reset();
        emit toastChanged();
        if (leaving) {
            auto* fade = new QPropertyAnimation(opacityOf(leaving), "opacity", leaving);
            fade->setDuration(fadeOutMilliseconds);
            fade->setEndValue(0.0);
            fade->setEasingCurve(QEasingCurve::OutQuad);
            connect(fade, &QPropertyAnimation::finished, leaving, &QObject::deleteLater);
            fadeOut_ = fade;
            fade->start();
        }
    });
}

void ToastModifier::place() {
    if (!view_) {
        return;
    }
    const QSize size = view_->sizeHint().boundedTo(host_->size());
    view_->setGeometry((host_->width() - size.width()) / 2, topPadding, size.width(),
                       size.height());
}

bool ToastModifier::eventFilter(QObject* watched, QEvent* event) {
    if (watched == host_) {
        switch (event->type()) {
        case QEvent::Resize:
            place();
            break;
        case QEvent::Hide:
            // A minimised window keeps its toast; a host taken off screen stops it.
            if (!event->spontaneous()) {
                isActive_ = false;
                dismissal_.reset();
                delete view_.data();
            }
            break;
        case QEvent::Show:
            if (!isActive_) {
                isActive_ = true;
            }
            break;
        default:
            break;
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace lumadex
