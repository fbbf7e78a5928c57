#include "capture/CaptureCoordinator.h"

#include "capture/RecordingFileMove.h"
#include "capture/RecordingFileName.h"
#include "capture/RecordingPresentation.h"
#include "capture/ScreenRecordingServiceProtocol.h"
#include "platform/NamedSoundPlayer.h"

#include <QDateTime>
#include <QPointer>

namespace lumadex {

namespace {

constexpr int countdownStart = 3;

} // namespace

RecordingConfiguration CaptureCoordinator::defaultRecordingConfiguration() {
    return RecordingConfiguration{.captureRect = std::nullopt,
                                  .includeAudio = false,
                                  .frameRate = 30,
                                  .quality = RecordingQuality::high};
}

void CaptureCoordinator::observeRecordingState() {
    ScreenRecordingServiceProtocol* service = services_.screenRecordingService.get();
    if (service == nullptr) {
        return;
    }
    connect(service, &ScreenRecordingServiceProtocol::stateChanged, this,
            &CaptureCoordinator::handleRecordingState);
    handleRecordingState(service->state());
}

void CaptureCoordinator::handleRecordingState(const RecordingState& state) {
    using Kind = RecordingState::Kind;
    switch (state.kind()) {
    case Kind::recording:
    case Kind::paused:
        setIsRecording(true);
        setIsRecordingPaused(state.kind() == Kind::paused);
        setRecordingDuration(state.duration());
        updateRecordingIndicator();
        return;
    case Kind::completed:
    case Kind::failed:
    case Kind::idle:
        setIsRecording(false);
        setIsRecordingPaused(false);
        if (state.kind() == Kind::idle) {
            setRecordingDuration(0);
        }
        break;
    case Kind::preparing:
        setIsRecording(false);
        return;
    case Kind::stopping:
        break;
    }
    if (services_.recordingIndicator) {
        services_.recordingIndicator->hideRecordingIndicator();
    }
}

void CaptureCoordinator::updateRecordingIndicator() {
    if (!services_.recordingIndicator) {
        return;
    }
    QPointer<CaptureCoordinator> self(this);
    auto onSelf = [self](void (CaptureCoordinator::*command)()) {
        return [self, command] {
            if (self) {
                (self->*command)();
            }
        };
    };
    services_.recordingIndicator->showRecordingIndicator(
        recordingDuration_, isRecordingPaused_,
        {.onPauseResume = onSelf(&CaptureCoordinator::togglePauseRecording),
         .onStop = onSelf(&CaptureCoordinator::stopRecording),
         .onCancel = onSelf(&CaptureCoordinator::cancelRecording)});
}

void CaptureCoordinator::startRecording(const RecordingConfiguration& configuration) {
    if (isRecording_ || !services_.screenRecordingService) {
        return;
    }
    // A start during a countdown is not refused: it runs a countdown of its own, whose start
    // the recorder then ignores.
    QPointer<CaptureCoordinator> self(this);
    recordingCountdown_->start(countdownStart, [self, configuration] {
        if (self) {
            QMetaObject::invokeMethod(
                self, [self, configuration] { self->beginRecording(configuration); },
                Qt::QueuedConnection);
        }
    });
}

void CaptureCoordinator::beginRecording(const RecordingConfiguration& configuration) {
    playSound(QStringLiteral("Tink"));
    services_.screenRecordingService->startRecording(configuration)
        .then(this, [this](const ScreenRecordingServiceProtocol::StartResult& result) {
            if (!result) {
                services_.showAlert(tr("Recording Failed to Start"),
                                    result.error().localizedDescription());
            }
        });
}

void CaptureCoordinator::togglePauseRecording() {
    ScreenRecordingServiceProtocol* service = services_.screenRecordingService.get();
    if (service == nullptr) {
        return;
    }
    if (isRecordingPaused_) {
        service->resumeRecording();
    } else {
        service->pauseRecording();
    }
}

void CaptureCoordinator::stopRecording() {
    if (!isRecording_ || !services_.screenRecordingService) {
        return;
    }
    services_.screenRecordingService->stopRecording().then(
        this, [this](const ScreenRecordingServiceProtocol::StopResult& result) {
            if (!result) {
                services_.showAlert(tr("Recording Save Failed"),
                                    result.error().localizedDescription());
                return;
            }
            saveStoppedRecording(*result);
        });
}

void CaptureCoordinator::saveStoppedRecording(const QString& temporaryPath) {
    playSound(QStringLiteral("Glass"));
    const std::optional<QString> destination =
        services_.chooseRecordingDestination(recordingFileName(QDateTime::currentDateTime()));
    if (!destination || destination->isEmpty()) {
        removeTemporaryRecording(temporaryPath);
        return;
    }
    const std::expected<void, QString> moved = moveRecordingFile(temporaryPath, *destination);
    if (!moved) {
        // The recording is kept where it is, and the alert says where.
        services_.showAlert(
            tr("Recording Save Failed"),
            tr("%1\n\nThe recording was kept at %2").arg(moved.error(), temporaryPath));
        return;
    }
    if (services_.revealFile) {
        services_.revealFile(*destination);
    }
}

void CaptureCoordinator::cancelRecording() {
    if (services_.screenRecordingService) {
        services_.screenRecordingService->cancelRecording();
    }
}

void CaptureCoordinator::playSound(const QString& name) {
    if (services_.sounds) {
        services_.sounds->play(name);
    }
}

} // namespace lumadex
