#pragma once

#include "capture/ScreenRecordingServiceProtocol.h"
#include "recording/MovieWriter.h"
#include "recording/RecordingTarget.h"
#include "recording/RecordingTimeline.h"

#include <QThreadPool>
#include <QTimer>
#include <functional>
#include <memory>

namespace lumadex {

class DisplayLayoutProtocol;
class Platform;
class RecordingStreamOutput;
class ScreenStreamProtocol;

// What the recorder works with; the program takes them from its platform (see forPlatform),
// tests pass doubles.
struct ScreenRecordingServiceParts {
    std::shared_ptr<const DisplayLayoutProtocol> displayLayout;
    std::function<std::unique_ptr<ScreenStreamProtocol>()> makeStream;
    // Whether the display lets us read the screen.
    std::function<bool()> hasScreenAccess;
    // The encoder module, loaded on first use; called off the GUI thread.
    std::function<std::expected<RecordingEncoderModule*, QString>()> loadEncoder;
    // Where the recordings folder is made; QDir::tempPath() when empty.
    QString temporaryDirectory;

    static ScreenRecordingServiceParts forPlatform(Platform& platform);
};

// Records a display, or a rectangle of it, into an MPEG-4 movie in the recordings folder. The
// waits of a start (the encoder module, the file, the sound server) and of a stop (the end of
// the movie) run off the GUI thread; every step after a wait checks that no cancel came in the
// meantime. A writer that fails (a full disk) ends the recording at once and keeps what was
// written. GUI thread only.
class ScreenRecordingService final : public ScreenRecordingServiceProtocol {
    Q_OBJECT

public:
    explicit ScreenRecordingService(ScreenRecordingServiceParts parts, QObject* parent = nullptr);
    ~ScreenRecordingService() override;

    RecordingState state() const override { return state_; }
    QFuture<StartResult> startRecording(const RecordingConfiguration& configuration) override;
    QFuture<StopResult> stopRecording() override;
    void pauseRecording() override;
    void resumeRecording() override;
    QFuture<void> cancelRecording() override;

    void finishBeforeExit() override;

    // The movie being written; empty when no recording holds one.
    QString outputPath() const { return outputPath_; }
    // Frames the stream dropped because the sample queue was full, in the last recording.
    uint64_t droppedFrames() const { return droppedFrames_; }
    // The interval of the published duration.
    static constexpr int durationTickMilliseconds = 100;

private:
    struct Prepared;
    StartResult continueStart(quint64 generation, const CaptureTarget& target,
                              const RecordingConfiguration& configuration,
                              const Prepared& prepared);
    StartResult failStart(const RecordingFailure& failure);
    StopResult failStop(const RecordingFailure& failure, bool keepMovie);
    void handleWriterFailure(quint64 generation);
    void startDurationTimer();
    // Stops the stream and the sound and lets the sample queue run dry; stream errors are
    // returned, not acted on.
    std::expected<void, QString> stopStreamIfNeeded();
    void teardown(bool removeOutput, bool cancelWriter);
    void publish(const RecordingState& state);

    ScreenRecordingServiceParts parts_;
    RecordingState state_ = RecordingState::idle();
    std::shared_ptr<RecordingTimeline> timeline_ = std::make_shared<RecordingTimeline>();
    QThreadPool sampleQueue_;
    QTimer durationTimer_;
    quint64 generation_ = 0;

    std::unique_ptr<ScreenStreamProtocol> stream_;
    std::shared_ptr<SystemAudioSource> audio_;
    std::shared_ptr<RecordingStreamOutput> streamOutput_;
    std::shared_ptr<MovieWriter> writer_;
    QString outputPath_;
    uint64_t droppedFrames_ = 0;
};

} // namespace lumadex
