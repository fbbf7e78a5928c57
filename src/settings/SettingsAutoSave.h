#pragma once

#include "model/AppSettings.h"
#include "settings/QuietPeriodTimer.h"

#include <chrono>
#include <functional>
#include <optional>

namespace lumadex {

// The settings window's saving: a change is delivered once 300 ms pass without another, only
// the last of a burst, and never when it equals the value delivered last. The value loaded at
// opening is never offered, so opening saves nothing. A change still waiting can be delivered
// at once (the window closes, the program quits), so no edit is lost.
class SettingsAutoSave {
public:
    static constexpr std::chrono::milliseconds quietPeriod{300};
    using Deliver = std::function<void(const AppSettings&)>;

    SettingsAutoSave(QuietPeriodTimer& timer, Deliver deliver);

    void valueChanged(const AppSettings& value);
    // Delivers a waiting change now; nothing when none waits.
    void flush();
    bool hasPendingChange() const { return pending_.has_value(); }

private:
    void deliverPending();

    QuietPeriodTimer& timer_;
    Deliver deliver_;
    std::optional<AppSettings> pending_;
    std::optional<AppSettings> lastDelivered_;
};

} // namespace lumadex
