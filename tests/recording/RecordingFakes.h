#pragma once

#include "platform/DisplayLayoutProtocol.h"
#include "platform/ScreenStreamProtocol.h"
#include "recording/MovieWriter.h"

#include <QCoreApplication>
#include <QFile>
#include <QFuture>
#include <QThreadPool>
#include <mutex>
#include <vector>

namespace lumadex::test {

// What a fake writer was asked to do, kept after the writer is gone.
struct WriterLog {
    std::mutex mutex;
    std::optional<int64_t> sessionStart;
    std::vector<int64_t> videoTimes;
    std::vector<int64_t> audioTimes;
    bool finished = false;
    bool cancelled = false;
};

// A writer that makes its file at the start and writes one byte per frame.
class FakeWriter final : public MovieWriter {
public:
    FakeWriter(MovieWriterSettings settings, std::shared_ptr<WriterLog> log,
               std::optional<WriterStartFailure> startFailure, int failAtFrame, QString failReason)
        : settings_(std::move(settings)), log_(std::move(log)),
          startFailure_(std::move(startFailure)), failAtFrame_(failAtFrame),
          failReason_(std::move(failReason)) {}

    Status status() const override { return status_.load(); }
    QString error() const override { return status_ == Status::failed ? failReason_ : QString(); }
    std::expected<void, WriterStartFailure> startWriting() override {
        if (startFailure_) {
            status_ = Status::failed;
            return std::unexpected(*startFailure_);
        }
        file_.setFileName(settings_.filePath);
        file_.open(QIODevice::WriteOnly);
        status_ = Status::writing;
        return {};
    }
    void startSession(int64_t time) override {
        std::lock_guard lock(log_->mutex);
        log_->sessionStart = time;
    }
    bool isReadyForVideo() const override { return ready; }
    bool appendVideo(const QImage&, int64_t time) override {
        std::lock_guard lock(log_->mutex);
        if (static_cast<int>(log_->videoTimes.size()) + 1 == failAtFrame_) {
            status_ = Status::failed;
            return false;
        }
        log_->videoTimes.push_back(time);
        file_.write("v");
        file_.flush();
        return true;
    }
    bool appendAudio(const AudioSamples&, int64_t time) override {
        std::lock_guard lock(log_->mutex);
        log_->audioTimes.push_back(time);
        return true;
    }
    void finishWriting() override {
        std::lock_guard lock(log_->mutex);
        log_->finished = true;
        file_.close();
        status_ = Status::completed;
    }
    void cancelWriting() override {
        std::lock_guard lock(log_->mutex);
        log_->cancelled = true;
        file_.close();
        status_ = Status::cancelled;
    }

    std::atomic<bool> ready{true};

private:
    MovieWriterSettings settings_;
    std::shared_ptr<WriterLog> log_;
    std::optional<WriterStartFailure> startFailure_;
    int failAtFrame_;
    QString failReason_;
    std::atomic<Status> status_{Status::unknown};
    QFile file_;
};

class FakeAudio final : public SystemAudioSource {
public:
    void start(std::function<void(AudioSamples)> handler) override { *handlerSlot = handler; }
    void stop() override { *handlerSlot = nullptr; }
    std::shared_ptr<std::function<void(AudioSamples)>> handlerSlot;
};

class FakeEncoderModule final : public RecordingEncoderModule {
public:
    std::unique_ptr<MovieWriter> makeWriter(const MovieWriterSettings& settings) override {
        lastSettings = settings;
        return std::make_unique<FakeWriter>(settings, log, startFailure, failAtFrame, failReason);
    }
    std::expected<std::unique_ptr<SystemAudioSource>, QString> openSystemAudio() override {
        if (!audioServer) {
            return std::unexpected(QStringLiteral("Connection refused"));
        }
        auto audio = std::make_unique<FakeAudio>();
        audio->handlerSlot = audioHandler;
        return audio;
    }

    std::shared_ptr<WriterLog> log = std::make_shared<WriterLog>();
    std::optional<WriterStartFailure> startFailure;
    int failAtFrame = 0;
    QString failReason;
    bool audioServer = true;
    std::shared_ptr<std::function<void(AudioSamples)>> audioHandler =
        std::make_shared<std::function<void(AudioSamples)>>();
    MovieWriterSettings lastSettings;
};

// A stream whose frames the test pushes; they go through the service's sample queue.
struct FakeStreamControl {
    std::mutex mutex;
    QThreadPool* queue = nullptr;
    ScreenStreamProtocol::FrameHandler handler;
    std::optional<ScreenStreamConfiguration> configuration;
    QString startFailure;
    QString stopFailure;

    void push(int64_t hostTime) {
        std::lock_guard lock(mutex);
        if (queue != nullptr && handler) {
            queue->start([handler = handler, hostTime] {
                QImage image(4, 4, QImage::Format_ARGB32_Premultiplied);
                image.fill(Qt::red);
                handler(ScreenStreamFrame{image, hostTime});
            });
            queue->waitForDone();
        }
    }
};

class FakeStream final : public ScreenStreamProtocol {
public:
    explicit FakeStream(std::shared_ptr<FakeStreamControl> control)
        : control_(std::move(control)) {}
    std::expected<void, QString> start(const ScreenStreamConfiguration& configuration,
                                       QThreadPool& queue, FrameHandler handler) override {
        std::lock_guard lock(control_->mutex);
        control_->configuration = configuration;
        if (!control_->startFailure.isEmpty()) {
            return std::unexpected(control_->startFailure);
        }
        control_->queue = &queue;
        control_->handler = std::move(handler);
        return {};
    }
    std::expected<void, QString> stop() override {
        std::lock_guard lock(control_->mutex);
        control_->queue = nullptr;
        control_->handler = nullptr;
        if (!control_->stopFailure.isEmpty()) {
            return std::unexpected(control_->stopFailure);
        }
        return {};
    }
    uint64_t droppedFrames() const override { return 0; }

private:
    std::shared_ptr<FakeStreamControl> control_;
};

class FixedDisplays final : public DisplayLayoutProtocol {
public:
    explicit FixedDisplays(std::vector<ScreenDisplay> displays) : displays_(std::move(displays)) {}
    std::vector<ScreenDisplay> displays() const override { return displays_; }

private:
    std::vector<ScreenDisplay> displays_;
};

// Runs the event loop until the future has its result.
template <typename T> T await(QFuture<T> future) {
    while (!future.isFinished()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    QCoreApplication::processEvents();
    if constexpr (!std::is_void_v<T>) {
        return future.result();
    }
}

} // namespace lumadex::test
