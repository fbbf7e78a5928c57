#pragma once

#include <cstdint>
#include <mutex>
#include <optional>

namespace lumadex {

// The pause-aware clock of a recording. Times are nanoseconds of CLOCK_MONOTONIC, the clock the
// screen stream and the sound source stamp their samples with, so the two subtract directly.
// The operations do not lock: the caller holds `lock` around one or several of them, so that
// the service (GUI thread) and the stream output (sample thread) read the fields consistently.
class RecordingTimeline {
public:
    std::mutex lock;

    // A new recording starts at `now` with no pause.
    void reset(int64_t now);
    // Opens a pause at `now`; a pause already open keeps its start.
    void beginPause(int64_t now);
    // Closes an open pause, adding its length unless `now` lies before its start.
    void endPause(int64_t now);
    // Recording time without pauses at `now`, in seconds; frozen while paused, never negative.
    double elapsedDuration(int64_t now) const;

    // How far a sample captured at `time` moves back, or nothing when it was captured during a
    // pause. Judged by the capture time, not by when the sample is handled: frames still queued
    // when a pause begins were recorded before it, and frames grabbed in the pause but handled
    // after the resume are not. Pauses before the last one lie far enough back for no queued
    // sample to reach them.
    std::optional<int64_t> offsetForSample(int64_t time) const;

    bool isPaused() const { return pauseStartTime_.has_value(); }
    int64_t accumulatedPauseDuration() const { return accumulatedPauseDuration_; }

private:
    std::optional<int64_t> startTime_;
    std::optional<int64_t> pauseStartTime_;
    int64_t accumulatedPauseDuration_ = 0;
    struct ClosedPause {
        int64_t start = 0;
        int64_t end = 0;
        int64_t accumulatedBefore = 0;
    };
    std::optional<ClosedPause> lastPause_;
};

} // namespace lumadex
