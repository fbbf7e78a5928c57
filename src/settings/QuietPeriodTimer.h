#pragma once

#include <QTimer>
#include <chrono>
#include <functional>

namespace lumadex {

// A one-shot timer that a new start pushes back: the timeout runs once the period has passed
// without another start. Tests drive a clock of their own through this interface.
class QuietPeriodTimer {
public:
    virtual ~QuietPeriodTimer() = default;
    virtual void start(std::chrono::milliseconds period, std::function<void()> timeout) = 0;
    virtual void stop() = 0;
};

// The real one, on the GUI thread's event loop.
class EventLoopQuietPeriodTimer final : public QuietPeriodTimer {
public:
    EventLoopQuietPeriodTimer();
    void start(std::chrono::milliseconds period, std::function<void()> timeout) override;
    void stop() override;

private:
    QTimer timer_;
    std::function<void()> timeout_;
};

} // namespace lumadex
