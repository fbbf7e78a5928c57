#include "recording/RecordingTimeline.h"

namespace lumadex {

void RecordingTimeline::reset(int64_t now) {
    startTime_ = now;
    pauseStartTime_.reset();
    accumulatedPauseDuration_ = 0;
    lastPause_.reset();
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
        lastPause_ = ClosedPause{*pauseStartTime_, now, accumulatedPauseDuration_};
        accumulatedPauseDuration_ += now - *pauseStartTime_;
    }
    pauseStartTime_.reset();
}

std::optional<int64_t> RecordingTimeline::offsetForSample(int64_t time) const {
    if (pauseStartTime_ && time >= *pauseStartTime_) {
        return std::nullopt;
    }
    if (lastPause_ && time < lastPause_->end) {
        if (time >= lastPause_->start) {
            return std::nullopt;
        }
        return lastPause_->accumulatedBefore;
    }
    return accumulatedPauseDuration_;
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
