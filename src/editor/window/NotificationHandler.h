#pragma once

#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>
#include <vector>

namespace lumadex {

class EditorViewModel;

// The editor's receiver of the Edit menu's "lumadexUndo", "lumadexRedo" and "lumadexCopy"
// notifications, posted on the default notification center when no focused widget takes the
// command. Between setup and teardown it turns them, one event-loop turn later, into the view
// model's undo and redo and into the root view's copy routine, while canPerform says yes. GUI
// thread only.
class NotificationHandler : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;
    ~NotificationHandler() override;

    bool isActive() const { return isActive_; }

    // Subscribes; a second call while active keeps the first call's view model and closures.
    // The view model is held weakly.
    void setup(const std::shared_ptr<EditorViewModel>& viewModel, std::function<bool()> canPerform,
               std::function<void()> onCopy);
    // Unsubscribes; a delivery already queued finds the handler inactive and does nothing.
    void teardown();

private:
    void deliver(const QString& name);

    bool isActive_ = false;
    std::weak_ptr<EditorViewModel> viewModel_;
    std::function<bool()> canPerform_;
    std::function<void()> onCopy_;
    std::vector<QMetaObject::Connection> subscriptions_;
};

} // namespace lumadex
