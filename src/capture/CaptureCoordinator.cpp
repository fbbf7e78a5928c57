#include "capture/CaptureCoordinator.h"

#include "capture/EditorWindowCoordinatorProtocol.h"
#include "capture/ModalAlert.h"
#include "capture/QuickSaveToastPresenter.h"
#include "capture/RecordingSaveDialog.h"
#include "capture/ScreenCaptureServiceProtocol.h"
#include "editor/frames-themes/WindowFrameRenderer.h"
#include "render/ImageRendererService.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTimer>

namespace lumadex {

CaptureCoordinator::CaptureCoordinator(CaptureCoordinatorServices services, QObject* parent)
    : QObject(parent), services_(std::move(services)) {
    if (!services_.makeRenderer) {
        services_.makeRenderer = []() -> std::shared_ptr<ImageRendererServiceProtocol> {
            return makeFramedImageRenderer();
        };
    }
    if (!services_.showToast) {
        services_.showToast = showFloatingToast;
    }
    if (!services_.showAlert) {
        services_.showAlert = [](const QString& title, const QString& text) {
            showModalAlert(QMessageBox::Warning, title, text);
        };
    }
    if (!services_.chooseRecordingDestination) {
        services_.chooseRecordingDestination = lumadex::chooseRecordingDestination;
    }
    if (!services_.scheduleAfter) {
        services_.scheduleAfter = [this](std::chrono::milliseconds delay,
                                         std::function<void()> call) {
            QTimer::singleShot(delay, this, std::move(call));
        };
    }
    recordingCountdown_ = std::make_unique<RecordingCountdown>(services_.recordingCountdownWindow,
                                                               services_.scheduleAfter);
    observeRecordingState();
}

CaptureCoordinator::~CaptureCoordinator() = default;

void CaptureCoordinator::setIsCapturing(bool value) {
    isCapturing_ = value;
    emit isCapturingChanged(value);
}

void CaptureCoordinator::setCountdownRemaining(int value) {
    countdownRemaining_ = value;
    emit countdownRemainingChanged(value);
}

void CaptureCoordinator::setIsCountingDown(bool value) {
    isCountingDown_ = value;
    emit isCountingDownChanged(value);
}

void CaptureCoordinator::setIsRecording(bool value) {
    isRecording_ = value;
    emit isRecordingChanged(value);
}

void CaptureCoordinator::setRecordingDuration(double seconds) {
    recordingDuration_ = seconds;
    emit recordingDurationChanged(seconds);
}

void CaptureCoordinator::setIsRecordingPaused(bool value) {
    isRecordingPaused_ = value;
    emit isRecordingPausedChanged(value);
}

void CaptureCoordinator::startRegionCapture() {
    runCapture(Body::region);
}

void CaptureCoordinator::startWindowCapture() {
    runCapture(Body::window);
}

void CaptureCoordinator::runCapture(Body body) {
    if (isCapturing_) {
        return; // commands never queue
    }
    setIsCapturing(true);
    lastError_.reset();
    if (body == Body::region) {
        runRegionBody();
    } else {
        runWindowBody();
    }
}

void CaptureCoordinator::runRegionBody() {
    QPointer<CaptureCoordinator> self(this);
    services_.screenCaptureService->startRegionCapture(
        [self](std::expected<RegionCaptureOutcome, CaptureError> result) {
            if (!self) {
                return;
            }
            if (result) {
                self->handleRegionOutcome(*result);
            } else {
                self->handleCaptureError(result.error());
            }
            self->setIsCapturing(false);
        });
}

void CaptureCoordinator::runWindowBody() {
    QPointer<CaptureCoordinator> self(this);
    services_.screenCaptureService->startWindowCapture(
        [self](std::expected<CapturedImage, CaptureError> result) {
            if (!self) {
                return;
            }
            if (result) {
                self->lastCapturedImage_ = *result;
                self->services_.editorWindowCoordinator->openEditor(*result);
                self->autoRedactIfEnabled();
                self->services_.editorWindowCoordinator->activateApplication();
            } else {
                self->handleCaptureError(result.error());
            }
            self->setIsCapturing(false);
        });
}

void CaptureCoordinator::startDelayedCapture(int seconds, CaptureMode mode) {
    if (isCapturing_ || isCountingDown_) {
        return;
    }
    setIsCountingDown(true);
    setCountdownRemaining(seconds);
    countdownStep(seconds, mode);
}

void CaptureCoordinator::countdownStep(int remaining, CaptureMode mode) {
    if (remaining >= 1) {
        setCountdownRemaining(remaining);
        QTimer::singleShot(countdownInterval_, this,
                           [this, remaining, mode] { countdownStep(remaining - 1, mode); });
        return;
    }
    setIsCountingDown(false);
    setCountdownRemaining(0);
    runCapture(mode == CaptureMode::window ? Body::window : Body::region);
}

void CaptureCoordinator::handleCaptureError(const CaptureError& error) {
    if (error == CaptureError::Kind::cancelled) {
        return;
    }
    lastError_ = error;
    if (error == CaptureError::Kind::permissionDenied) {
        if (services_.showPermissionAlert) {
            services_.showPermissionAlert();
        }
    } else {
        showCaptureErrorAlert(error);
    }
}

void CaptureCoordinator::showCaptureErrorAlert(const CaptureError& error) {
    services_.showAlert(tr("Capture Error"), error.message());
}

} // namespace lumadex
