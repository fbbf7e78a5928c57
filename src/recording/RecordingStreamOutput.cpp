#include "recording/RecordingStreamOutput.h"

namespace lumadex {

RecordingStreamOutput::RecordingStreamOutput(std::shared_ptr<MovieWriter> writer,
                                             bool hasAudioInput,
                                             std::shared_ptr<RecordingTimeline> timeline,
                                             std::function<void()> onFailure)
    : writer_(std::move(writer)), hasAudioInput_(hasAudioInput), timeline_(std::move(timeline)),
      onFailure_(std::move(onFailure)) {}

std::optional<int64_t> RecordingStreamOutput::pauseOffset(int64_t time) const {
    std::lock_guard lock(timeline_->lock);
    return timeline_->offsetForSample(time);
}

bool RecordingStreamOutput::sessionStarted() const {
    std::lock_guard lock(stateLock_);
    return sessionStarted_;
}

void RecordingStreamOutput::noteFailure() {
    if (writer_->status() == MovieWriter::Status::failed && !failureReported_.exchange(true) &&
        onFailure_) {
        onFailure_();
    }
}

void RecordingStreamOutput::handleVideo(const ScreenStreamFrame& frame) {
    if (frame.image.isNull() || frame.hostTime <= 0) {
        return;
    }
    const std::optional<int64_t> offset = pauseOffset(frame.hostTime);
    if (!offset) {
        return;
    }
    const int64_t time = frame.hostTime - *offset;
    {
        // The session starts under the lock, so a reader never sees it started too early.
        std::lock_guard lock(stateLock_);
        if (!sessionStarted_) {
            writer_->startSession(time);
            sessionStarted_ = true;
        }
    }
    if (writer_->status() != MovieWriter::Status::writing || !writer_->isReadyForVideo()) {
        return;
    }
    if (writer_->appendVideo(frame.image, time)) {
        ++writtenFrames_;
    } else {
        noteFailure();
    }
}

void RecordingStreamOutput::handleAudio(const AudioSamples& samples) {
    if (samples.hostTime <= 0 || samples.frameCount() == 0) {
        return;
    }
    const std::optional<int64_t> offset = pauseOffset(samples.hostTime);
    if (!offset || !sessionStarted() || !hasAudioInput_ ||
        writer_->status() != MovieWriter::Status::writing) {
        return;
    }
    if (!writer_->appendAudio(samples, samples.hostTime - *offset)) {
        noteFailure();
    }
}

} // namespace lumadex
