#pragma once

#include "platform/ScreenStreamProtocol.h"
#include "recording/MovieWriter.h"
#include "recording/RecordingTimeline.h"

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>

namespace lumadex {

// Receives a recording's frames and sound on its sample queue and hands them to the writer:
// nothing while paused, every time moved back by the pauses so far, the movie started at the
// first written frame, and sound before that frame dropped. Samples the writer cannot take at
// once are dropped, never queued. A writer that fails is reported once through `onFailure`
// (from the sample queue).
class RecordingStreamOutput {
public:
    RecordingStreamOutput(std::shared_ptr<MovieWriter> writer, bool hasAudioInput,
                          std::shared_ptr<RecordingTimeline> timeline,
                          std::function<void()> onFailure = {});

    void handleVideo(const ScreenStreamFrame& frame);
    void handleAudio(const AudioSamples& samples);

    // Whether a frame has started the movie (read by the stop on the GUI thread).
    bool sessionStarted() const;
    uint64_t writtenFrames() const { return writtenFrames_.load(); }

private:
    // The offset to subtract from a sample captured at `time`, or nothing for one of a pause.
    std::optional<int64_t> pauseOffset(int64_t time) const;
    void noteFailure();

    std::shared_ptr<MovieWriter> writer_;
    bool hasAudioInput_;
    std::shared_ptr<RecordingTimeline> timeline_;
    std::function<void()> onFailure_;
    mutable std::mutex stateLock_;
    bool sessionStarted_ = false;
    std::atomic<uint64_t> writtenFrames_{0};
    std::atomic<bool> failureReported_{false};
};

} // namespace lumadex
