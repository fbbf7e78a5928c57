#include "settings/QuietPeriodTimer.h"

namespace lumadex {

EventLoopQuietPeriodTimer::EventLoopQuietPeriodTimer() {
    timer_.setSingleShot(true);
    QObject::connect(&timer_, &QTimer::timeout, [this] {
        if (timeout_) {
            timeout_();
        }
    });
}

void EventLoopQuietPeriodTimer::start(std::chrono::milliseconds period,
                                      std::function<void()> timeout) {
    timeout_ = std::move(timeout);
    timer_.start(period);
}

void EventLoopQuietPeriodTimer::stop() {
    timer_.stop();
}

} // namespace lumadex
