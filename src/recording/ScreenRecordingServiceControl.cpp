// Stop, pause, resume and cancel of a running recording, and the end of a recording whose
// writer failed.
#include "platform/HostClock.h"
#include "platform/ScreenStreamProtocol.h"
#include "recording/RecordingError.h"
#include "recording/RecordingStreamOutput.h"
#include "recording/ScreenRecordingService.h"

#include <QFile>
#include <QtConcurrent>
#include <cstdio>

namespace lumadex {

namespace {

bool isActive(const RecordingState& state) {
    return state.kind() == RecordingState::Kind::recording ||
           state.kind() == RecordingState::Kind::paused;
}

RecordingFailure wrapped(RecordingErrorCode code) {
    return wrappedRecordingError(code);
}

RecordingFailure writerFailure(const MovieWriter& writer) {
    const QString reason = writer.error();
    if (reason.isEmpty()) {
        return wrapped(RecordingErrorCode::encoderFinishFailed);
    }
    return CaptureError::systemError(SystemError(QStringLiteral("RecordingEncoder"), 0, reason));
}

} // namespace

QFuture<ScreenRecordingService::StopResult> ScreenRecordingService::stopRecording() {
    if (!isActive(state_)) {
        return QtFuture::makeReadyFuture<StopResult>(
            std::unexpected(wrapped(RecordingErrorCode::noActiveRecording)));
    }
    publish(RecordingState::stopping());
    durationTimer_.stop();
    if (std::expected<void, QString> stopped = stopStreamIfNeeded(); !stopped) {
        // The frames written so far still make a good movie: it is finished all the same.
        std::fprintf(stderr, "[ScreenRecordingService] the screen stream ended with: %s\n",
                     qPrintable(stopped.error()));
    }
    if (!streamOutput_ || !streamOutput_->sessionStarted()) {
        return QtFuture::makeReadyFuture(
            failStop(wrapped(RecordingErrorCode::noVideoFrames), false));
    }
    streamOutput_.reset();
    if (!writer_) {
        return QtFuture::makeReadyFuture(
            failStop(wrapped(RecordingErrorCode::encoderUnavailable), false));
    }
    const quint64 generation = generation_;
    // Finishing flushes the encoder and writes the end of the file: off the GUI thread, after
    // every frame already queued.
    QFuture<MovieWriter::Status> finished = QtConcurrent::run(&sampleQueue_, [writer = writer_] {
        writer->finishWriting();
        return writer->status();
    });
    return finished.then(this, [this, generation](MovieWriter::Status status) -> StopResult {
        if (generation != generation_ || !writer_) {
            // A cancel came while the movie was being finished, and threw it away.
            return std::unexpected(wrapped(RecordingErrorCode::encoderUnavailable));
        }
        if (status != MovieWriter::Status::completed) {
            // What the writer managed to write stays: the file plays up to its last fragment.
            return failStop(writerFailure(*writer_), true);
        }
        if (outputPath_.isEmpty()) {
            return failStop(wrapped(RecordingErrorCode::invalidOutputPath), false);
        }
        const QString path = outputPath_;
        outputPath_.clear(); // the movie now belongs to the caller
        teardown(false, false);
        publish(RecordingState::completed(path));
        return path;
    });
}

ScreenRecordingService::StopResult ScreenRecordingService::failStop(const RecordingFailure& failure,
                                                                    bool keepMovie) {
    const QString keptPath = keepMovie ? outputPath_ : QString();
    teardown(!keepMovie, true);
    const UnderlyingError* error = failure.underlying();
    const QString reason = error ? error->localizedDescription() : failure.localizedDescription();
    publish(
        RecordingState::failed(keptPath.isEmpty() ? reason : keptMovieMessage(reason, keptPath)));
    return std::unexpected(failure);
}

void ScreenRecordingService::handleWriterFailure(quint64 generation) {
    if (generation != generation_ || !isActive(state_) || !writer_) {
        return;
    }
    ++generation_;
    (void)stopStreamIfNeeded();
    // Only a movie without a single frame is worth nothing; the rest plays up to its last
    // complete fragment.
    const bool anyFrame = streamOutput_ && streamOutput_->writtenFrames() > 0;
    const QString reason = writer_->error();
    const QString keptPath = anyFrame ? outputPath_ : QString();
    teardown(!anyFrame, true);
    publish(
        RecordingState::failed(keptPath.isEmpty() ? reason : keptMovieMessage(reason, keptPath)));
}

void ScreenRecordingService::pauseRecording() {
    if (state_.kind() != RecordingState::Kind::recording) {
        return;
    }
    const int64_t now = hostTimeNow();
    double elapsed = 0;
    {
        std::lock_guard lock(timeline_->lock);
        timeline_->beginPause(now);
        elapsed = timeline_->elapsedDuration(now);
    }
    durationTimer_.stop();
    publish(RecordingState::paused(elapsed));
}

void ScreenRecordingService::resumeRecording() {
    if (state_.kind() != RecordingState::Kind::paused) {
        return;
    }
    const int64_t now = hostTimeNow();
    double elapsed = 0;
    {
        std::lock_guard lock(timeline_->lock);
        timeline_->endPause(now);
        elapsed = timeline_->elapsedDuration(now);
    }
    publish(RecordingState::recording(elapsed));
    startDurationTimer();
}

QFuture<void> ScreenRecordingService::cancelRecording() {
    ++generation_;
    durationTimer_.stop();
    (void)stopStreamIfNeeded();
    teardown(true, true);
    publish(RecordingState::idle());
    return QtFuture::makeReadyFuture();
}

void ScreenRecordingService::finishBeforeExit() {
    if (!isActive(state_)) {
        return;
    }
    ++generation_;
    publish(RecordingState::stopping());
    (void)stopStreamIfNeeded();
    const bool anyFrame = streamOutput_ && streamOutput_->sessionStarted();
    if (writer_ && anyFrame) {
        writer_->finishWriting();
    }
    const QString path = outputPath_;
    if (anyFrame) {
        outputPath_.clear();
    }
    teardown(!anyFrame, true);
    publish(
        anyFrame
            ? RecordingState::completed(path)
            : RecordingState::failed(
                  makeRecordingError(RecordingErrorCode::noVideoFrames)->localizedDescription()));
}

} // namespace lumadex
