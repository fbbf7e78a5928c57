#include "editor/window/NotificationHandler.h"

#include "editor/core/EditorViewModel.h"
#include "platform/NotificationCenter.h"

namespace lumadex {

NotificationHandler::~NotificationHandler() {
    teardown();
}

void NotificationHandler::setup(const std::shared_ptr<EditorViewModel>& viewModel,
                                std::function<bool()> canPerform, std::function<void()> onCopy) {
    if (isActive_) {
        return;
    }
    isActive_ = true;
    viewModel_ = viewModel;
    canPerform_ = std::move(canPerform);
    onCopy_ = std::move(onCopy);
    // The queued connection delivers on the GUI thread one turn later, from whichever thread
    // posted.
    subscriptions_.push_back(connect(&NotificationCenter::defaultCenter(),
                                     &NotificationCenter::posted, this,
                                     &NotificationHandler::deliver, Qt::QueuedConnection));
}

void NotificationHandler::teardown() {
    isActive_ = false;
    for (const QMetaObject::Connection& subscription : subscriptions_) {
        disconnect(subscription);
    }
    subscriptions_.clear();
}

void NotificationHandler::deliver(const QString& name) {
    if (!isActive_ || !canPerform_ || !canPerform_()) {
        return;
    }
    if (name == QLatin1String(NotificationCenter::copyNotification)) {
        if (onCopy_) {
            onCopy_();
        }
        return;
    }
    const std::shared_ptr<EditorViewModel> viewModel = viewModel_.lock();
    if (!viewModel) {
        return;
    }
    if (name == QLatin1String(NotificationCenter::undoNotification)) {
        viewModel->undo();
    } else if (name == QLatin1String(NotificationCenter::redoNotification)) {
        viewModel->redo();
    }
}

} // namespace lumadex
