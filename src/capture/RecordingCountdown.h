#pragma once

#include <chrono>
#include <functional>
#include <memory>

namespace lumadex {

class RecordingCountdownWindowProtocol;

// The 3-2-1 before a recording: each number is shown for one interval, then the window closes
// and the completion runs once. All the ticks of one countdown share one counter. A second
// countdown started while one runs shows its numbers in the same window, with its own counter.
// GUI thread only.
class RecordingCountdown {
public:
    using Counter = std::shared_ptr<int>;
    // Runs the call after the delay on the GUI thread; dropped when the countdown is gone.
    using DelayedCall = std::function<void(std::chrono::milliseconds, std::function<void()>)>;

    static constexpr std::chrono::milliseconds tickInterval{800};

    RecordingCountdown(std::shared_ptr<RecordingCountdownWindowProtocol> window,
                       DelayedCall scheduleAfter);

    // Starts a countdown from `count` (3 for a recording).
    void start(int count, std::function<void()> completion);
    // Shows the number and schedules the next tick; without a screen it counts down at once.
    void show(int count, const Counter& counter, const std::function<void()>& completion);
    // One tick: the counter goes down by one; above zero the new number is shown, else the
    // window closes and the completion runs.
    void advance(const Counter& counter, const std::function<void()>& completion);
    void hide();

private:
    std::shared_ptr<RecordingCountdownWindowProtocol> window_;
    DelayedCall scheduleAfter_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

} // namespace lumadex
