#include "recording/RecordingIndicatorPanel.h"

#include "platform/DesktopWindowState.h"
#include "recording/RecordingIndicatorState.h"
#include "recording/RecordingIndicatorView.h"

#include <QGuiApplication>
#include <QScreen>

namespace lumadex {

RecordingIndicatorPanel::~RecordingIndicatorPanel() {
    delete view_;
    delete state_;
}

void RecordingIndicatorPanel::showRecordingIndicator(double duration, bool isPaused,
                                                     RecordingIndicatorActions actions) {
    const bool creating = state_ == nullptr;
    if (creating) {
        state_ = new RecordingIndicatorState;
    }
    state_->setDuration(duration);
    state_->setIsPaused(isPaused);
    state_->onPauseResume = std::move(actions.onPauseResume);
    state_->onStop = std::move(actions.onStop);
    state_->onCancel = std::move(actions.onCancel);
    if (!creating) {
        return; // an indicator the user moved stays where it is
    }

    view_ = new RecordingIndicatorView(*state_, DesktopWindowState::hasCompositingManager());
    view_->setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                          Qt::WindowDoesNotAcceptFocus);
    view_->setAttribute(Qt::WA_ShowWithoutActivating);
    view_->setWindowTitle(QStringLiteral("Lumadex Recording"));
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        view_->move(area.x() + area.width() / 2 - RecordingIndicatorView::size.width() / 2,
                    area.top() + topInset);
    }
    view_->winId();
    DesktopWindowState::showOnAllDesktops(view_->windowHandle());
    view_->show();
}

void RecordingIndicatorPanel::hideRecordingIndicator() {
    // Released on a later turn: the hide may come from one of the indicator's own buttons.
    if (view_) {
        view_->hide();
        view_->deleteLater();
    }
    if (state_) {
        state_->deleteLater();
    }
    view_ = nullptr;
    state_ = nullptr;
}

} // namespace lumadex
