#include "recording/RecordingTimeline.h"

namespace lumadex {

void RecordingTimeline::reset(int64_t now) {
    startTime_ = now;
    pauseStartTime_.reset();
    accumulatedPauseDuration_ = 0;
}

void RecordingTimeline::beginPause(int64_t now) {
    if (!pauseStartTime_) {
        pauseStartTime_ = now;
    }
}

void RecordingTimeline::endPause(int64_t now) {
    if (!pauseStartTime_) {
        return;
    }
    if (now >= *pauseStartTime_) {
        accumulatedPauseDuration_ += now - *pauseStartTime_;
    }
    pauseStartTime_.reset();
}

double RecordingTimeline::elapsedDuration(int64_t now) const {
    if (!startTime_) {
        return 0;
    }
    const int64_t end = pauseStartTime_.value_or(now);
    const double seconds =
        static_cast<double>(end - *startTime_ - accumulatedPauseDuration_) / 1'000'000'000.0;
    return seconds > 0 ? seconds : 0;
}

} // namespace lumadex
