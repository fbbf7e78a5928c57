#include "recording/ScreenRecordingService.h"

#include "platform/DisplayLayoutProtocol.h"
#include "platform/HostClock.h"
#include "platform/Platform.h"
#include "platform/ScreenGrabberProtocol.h"
#include "platform/ScreenStreamProtocol.h"
#include "recording/RecordingEncoderLoader.h"
#include "recording/RecordingError.h"
#include "recording/RecordingStreamOutput.h"
#include "recording/RecordingsFolder.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QPromise>
#include <QUuid>
#include <QtConcurrent>

namespace lumadex {

namespace {

std::shared_ptr<const UnderlyingError> platformError(const char* domain, const QString& reason) {
    return std::make_shared<const SystemError>(QString::fromLatin1(domain), 0, reason);
}

RecordingFailure writerStartFailure(const WriterStartFailure& failure) {
    switch (failure.input) {
    case WriterStartFailure::Input::video:
        return std::shared_ptr<const UnderlyingError>(
            makeRecordingError(RecordingErrorCode::dimensionsRejected));
    case WriterStartFailure::Input::audio:
        return std::shared_ptr<const UnderlyingError>(
            makeRecordingError(RecordingErrorCode::audioEncoderUnavailable));
    case WriterStartFailure::Input::none:
        break;
    }
    if (failure.reason.isEmpty()) {
        return std::shared_ptr<const UnderlyingError>(
            makeRecordingError(RecordingErrorCode::encoderStartFailed));
    }
    return platformError("RecordingEncoder", failure.reason);
}

QString movieFileName() {
    return QStringLiteral("Lumadex_Recording_%1_%2.mp4")
        .arg(QDateTime::currentSecsSinceEpoch())
        .arg(QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper());
}

void removeFile(const QString& path) {
    if (!path.isEmpty()) {
        QFile::remove(path);
    }
}

} // namespace

// What the start prepares off the GUI thread.
struct ScreenRecordingService::Prepared {
    std::shared_ptr<MovieWriter> writer;
    std::shared_ptr<SystemAudioSource> audio;
    std::optional<RecordingFailure> failure;
    QString filePath;
};

ScreenRecordingServiceParts ScreenRecordingServiceParts::forPlatform(Platform& platform) {
    ScreenRecordingServiceParts parts;
    parts.displayLayout = platform.displayLayout();
    parts.makeStream = [&platform] { return platform.makeScreenStream(); };
    parts.hasScreenAccess = [grabber = platform.screenGrabber()] {
        return grabber && grabber->answersGrab();
    };
    parts.loadEncoder = [] { return loadRecordingEncoder(installedModuleDirectory()); };
    return parts;
}

ScreenRecordingService::ScreenRecordingService(ScreenRecordingServiceParts parts, QObject* parent)
    : ScreenRecordingServiceProtocol(parent), parts_(std::move(parts)) {
    if (parts_.temporaryDirectory.isEmpty()) {
        parts_.temporaryDirectory = QDir::tempPath();
    }
    sampleQueue_.setObjectName(QStringLiteral("com.lumadex.screen-recording.samples"));
    sampleQueue_.setMaxThreadCount(1);
    durationTimer_.setInterval(durationTickMilliseconds);
    connect(&durationTimer_, &QTimer::timeout, this, [this] {
        if (state_.kind() != RecordingState::Kind::recording) {
            return;
        }
        double elapsed = 0;
        {
            std::lock_guard lock(timeline_->lock);
            elapsed = timeline_->elapsedDuration(hostTimeNow());
        }
        publish(RecordingState::recording(elapsed));
    });
}

ScreenRecordingService::~ScreenRecordingService() {
    ++generation_;
    (void)stopStreamIfNeeded();
    teardown(true, true);
}

void ScreenRecordingService::publish(const RecordingState& state) {
    state_ = state;
    emit stateChanged(state_);
}

QFuture<ScreenRecordingService::StartResult>
ScreenRecordingService::startRecording(const RecordingConfiguration& configuration) {
    using Kind = RecordingState::Kind;
    if (state_.kind() != Kind::idle && state_.kind() != Kind::completed &&
        state_.kind() != Kind::failed) {
        return QtFuture::makeReadyFuture<StartResult>(StartResult());
    }
    publish(RecordingState::preparing());
    const quint64 generation = ++generation_;
    if (!parts_.hasScreenAccess || !parts_.hasScreenAccess()) {
        publish(RecordingState::failed(permissionNotGrantedMessage()));
        return QtFuture::makeReadyFuture<StartResult>(
            std::unexpected(CaptureError(CaptureError::Kind::permissionDenied)));
    }
    const std::vector<ScreenDisplay> displays =
        parts_.displayLayout ? parts_.displayLayout->displays() : std::vector<ScreenDisplay>();
    const std::expected<CaptureTarget, CaptureError> target =
        resolveCaptureTarget(displays, configuration);
    if (!target) {
        return QtFuture::makeReadyFuture(failStart(target.error()));
    }
    const std::expected<QString, QString> folder =
        prepareRecordingsFolder(parts_.temporaryDirectory);
    if (!folder) {
        return QtFuture::makeReadyFuture(
            failStart(platformError("RecordingsFolder", folder.error())));
    }
    outputPath_ = QDir(*folder).filePath(movieFileName());

    MovieWriterSettings settings;
    settings.filePath = outputPath_;
    settings.outputSize = outputDimensions(target->sourceRect.width(), target->sourceRect.height(),
                                           target->display.scale, configuration.quality);
    settings.frameRate = configuration.effectiveFrameRate();
    settings.videoBitRate = averageVideoBitRate(settings.outputSize);
    settings.includeAudio = configuration.includeAudio;
    // Loading the module, opening the file and reaching the sound server may take a while.
    QFuture<Prepared> prepared = QtConcurrent::run([load = parts_.loadEncoder, settings] {
        Prepared result;
        result.filePath = settings.filePath;
        std::expected<RecordingEncoderModule*, QString> module =
            load ? load() : std::unexpected(QString());
        if (!module) {
            result.failure = platformError("RecordingEncoder", module.error());
            return result;
        }
        result.writer = (*module)->makeWriter(settings);
        if (std::expected<void, WriterStartFailure> started = result.writer->startWriting();
            !started) {
            result.failure = writerStartFailure(started.error());
            return result;
        }
        if (settings.includeAudio) {
            auto audio = (*module)->openSystemAudio();
            if (!audio) {
                result.failure = platformError("SoundServer", audio.error());
                return result;
            }
            result.audio = std::move(*audio);
        }
        return result;
    });
    // The rest of the start always runs later on the GUI thread, also when the preparation was
    // quick, so a cancel right after this call always finds the start waiting.
    auto promise = std::make_shared<QPromise<StartResult>>();
    promise->start();
    QFuture<StartResult> result = promise->future();
    prepared.then(
        this, [this, promise, generation, target = *target, configuration](const Prepared& ready) {
            QMetaObject::invokeMethod(
                this,
                [this, promise, generation, target, configuration, ready] {
                    promise->addResult(continueStart(generation, target, configuration, ready));
                    promise->finish();
                },
                Qt::QueuedConnection);
        });
    return result;
}

ScreenRecordingService::StartResult
ScreenRecordingService::continueStart(quint64 generation, const CaptureTarget& target,
                                      const RecordingConfiguration& configuration,
                                      const Prepared& prepared) {
    if (generation != generation_) {
        // A cancel came while the start waited: it has published idle; what the start made
        // is discarded here.
        if (prepared.writer) {
            prepared.writer->cancelWriting();
        }
        removeFile(prepared.filePath);
        return std::unexpected(CaptureError(CaptureError::Kind::cancelled));
    }
    writer_ = prepared.writer;
    audio_ = prepared.audio;
    if (prepared.failure) {
        return failStart(*prepared.failure);
    }
    {
        std::lock_guard lock(timeline_->lock);
        timeline_->reset(hostTimeNow());
    }
    QPointer<ScreenRecordingService> self(this);
    streamOutput_ = std::make_shared<RecordingStreamOutput>(
        writer_, audio_ != nullptr, timeline_, [self, generation] {
            QMetaObject::invokeMethod(
                self.get(),
                [self, generation] {
                    if (self) {
                        self->handleWriterFailure(generation);
                    }
                },
                Qt::QueuedConnection);
        });
    stream_ = parts_.makeStream ? parts_.makeStream() : nullptr;
    if (!stream_) {
        return failStart(platformError("ScreenStream", QString()));
    }
    ScreenStreamConfiguration streamConfiguration;
    streamConfiguration.pixelRect = target.pixelRect;
    streamConfiguration.frameRate = configuration.effectiveFrameRate();
    std::shared_ptr<RecordingStreamOutput> output = streamOutput_;
    if (auto started =
            stream_->start(streamConfiguration, sampleQueue_,
                           [output](ScreenStreamFrame frame) { output->handleVideo(frame); });
        !started) {
        return failStart(platformError("ScreenStream", started.error()));
    }
    if (audio_) {
        // Sound joins the frames on the sample queue, in the order it arrives.
        audio_->start([output, queue = &sampleQueue_](AudioSamples samples) {
            queue->start([output, samples = std::move(samples)] { output->handleAudio(samples); });
        });
    }
    publish(RecordingState::recording(0));
    startDurationTimer();
    return {};
}

ScreenRecordingService::StartResult
ScreenRecordingService::failStart(const RecordingFailure& failure) {
    (void)stopStreamIfNeeded();
    teardown(true, true);
    publish(RecordingState::failed(failure.localizedDescription()));
    return std::unexpected(failure);
}

void ScreenRecordingService::startDurationTimer() {
    durationTimer_.start();
}

std::expected<void, QString> ScreenRecordingService::stopStreamIfNeeded() {
    std::expected<void, QString> result;
    if (audio_) {
        audio_->stop();
    }
    if (stream_) {
        result = stream_->stop();
        droppedFrames_ = stream_->droppedFrames();
        stream_.reset();
    }
    // Frames and sound already queued still reach the writer before anything else touches it.
    sampleQueue_.waitForDone();
    return result;
}

void ScreenRecordingService::teardown(bool removeOutput, bool cancelWriter) {
    durationTimer_.stop();
    stream_.reset();
    audio_.reset();
    streamOutput_.reset();
    if (cancelWriter && writer_ &&
        (writer_->status() == MovieWriter::Status::unknown ||
         writer_->status() == MovieWriter::Status::writing)) {
        writer_->cancelWriting();
    }
    writer_.reset();
    if (removeOutput) {
        removeFile(outputPath_);
    }
    outputPath_.clear();
}

} // namespace lumadex
