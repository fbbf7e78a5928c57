#include "editor/window/DelayClock.h"

#include <QTimer>
#include <cmath>

namespace lumadex {

namespace {

class TimerCall : public DelayedCall {
public:
    TimerCall(double seconds, std::function<void()> function) : function_(std::move(function)) {
        timer_.setSingleShot(true);
        // The call may destroy this handle: it runs from a local copy.
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            const std::function<void()> run = std::move(function_);
            run();
        });
        timer_.start(static_cast<int>(std::lround(std::max(seconds, 0.0) * 1000)));
    }

private:
    std::function<void()> function_;
    QTimer timer_;
};

class SystemDelayClock : public DelayClock {
public:
    std::unique_ptr<DelayedCall> after(double seconds, std::function<void()> function) override {
        return std::make_unique<TimerCall>(seconds, std::move(function));
    }
};

} // namespace

DelayClock& DelayClock::system() {
    static SystemDelayClock clock;
    return clock;
}

} // namespace lumadex
