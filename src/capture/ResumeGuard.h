#pragma once

#include <mutex>

namespace lumadex {

// Lets a waiting capture be resumed exactly once although several events (the user's result,
// the time-out, a live capture) race to end it. The lock is held only around the test and the
// setting of the flag, never while resuming.
class ResumeGuard {
public:
    // True for the first caller only.
    bool claim() {
        std::lock_guard lock(mutex_);
        if (hasResumed_) {
            return false;
        }
        hasResumed_ = true;
        return true;
    }

    bool hasResumed() const {
        std::lock_guard lock(mutex_);
        return hasResumed_;
    }

private:
    mutable std::mutex mutex_;
    bool hasResumed_ = false;
};

} // namespace lumadex
