#include "capture/RecordingCountdown.h"

#include "capture/RecordingPresentation.h"

namespace lumadex {

RecordingCountdown::RecordingCountdown(std::shared_ptr<RecordingCountdownWindowProtocol> window,
                                       DelayedCall scheduleAfter)
    : window_(std::move(window)), scheduleAfter_(std::move(scheduleAfter)) {}

void RecordingCountdown::start(int count, std::function<void()> completion) {
    show(count, std::make_shared<int>(count), completion);
}

void RecordingCountdown::show(int count, const Counter& counter,
                              const std::function<void()>& completion) {
    if (!window_ || !window_->showCount(count)) {
        // No screen: the count runs down at once and the completion runs before this returns.
        advance(counter, completion);
        return;
    }
    std::weak_ptr<bool> alive = alive_;
    scheduleAfter_(tickInterval, [this, alive, counter, completion] {
        if (alive.lock()) {
            advance(counter, completion);
        }
    });
}

void RecordingCountdown::advance(const Counter& counter, const std::function<void()>& completion) {
    --*counter;
    if (*counter > 0) {
        show(*counter, counter, completion);
        return;
    }
    hide();
    if (completion) {
        completion();
    }
}

void RecordingCountdown::hide() {
    if (window_) {
        window_->hide();
    }
}

} // namespace lumadex
