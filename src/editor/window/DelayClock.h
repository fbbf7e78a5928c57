#pragma once

#include <functional>
#include <memory>

namespace lumadex {

// A pending delayed call; destroying it cancels the call.
class DelayedCall {
public:
    virtual ~DelayedCall() = default;
};

// Runs a function once a number of seconds have passed, on the GUI thread. The editor window's
// timed steps (toast dismissal, button labels that reset) wait through one, so that tests can
// move time by hand.
class DelayClock {
public:
    virtual ~DelayClock() = default;

    // Calls `function` after `seconds` unless the returned handle is destroyed first.
    virtual std::unique_ptr<DelayedCall> after(double seconds, std::function<void()> function) = 0;

    // Real time, through Qt's timers.
    static DelayClock& system();
};

} // namespace lumadex
