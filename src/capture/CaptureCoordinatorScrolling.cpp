#include "capture/CaptureCoordinator.h"

#include "capture/EditorWindowCoordinatorProtocol.h"
#include "capture/ScrollingCaptureServiceProtocol.h"
#include "editor/core/EditorViewModel.h"

#include <QPointer>

namespace lumadex {

ScrollingCaptureConfig CaptureCoordinator::scrollingCaptureConfig() {
    return ScrollingCaptureConfig{
        .minOverlapRatio = 0.2,
        .maxFrameCount = 100,
        .autoScroll = AutoScrollConfig{.scrollStepRatio = 0.52,
                                       .stabilizationTimeout = 0.5,
                                       .stabilizationCheckInterval = 0.05,
                                       .identicalFrameThreshold = 0.98,
                                       .maxScrollSteps = 100,
                                       .interStepDelay = 0.15},
    };
}

void CaptureCoordinator::startScrollingCapture(std::optional<ScrollingCaptureMode> mode) {
    if (isCapturing_) {
        return;
    }
    std::shared_ptr<ScrollingCaptureServiceProtocol> service =
        services_.scrollingCaptureService ? services_.scrollingCaptureService
        : services_.makeScrollingCaptureService
            ? services_.makeScrollingCaptureService(scrollingCaptureConfig())
            : nullptr;
    if (!service) {
        return; // a program without a screen has no scrolling capture
    }
    setIsCapturing(true);
    lastError_.reset();
    lastScrollingError_.reset();
    activeScrollingCaptureService_ = service;

    std::shared_ptr<EditorViewModel> viewModel =
        services_.makeEditorViewModel ? services_.makeEditorViewModel() : EditorViewModel::make();
    QPointer<CaptureCoordinator> self(this);
    // The editor opens, showing that the capture is being processed, as soon as stitching
    // begins; every other state leaves it alone.
    service->setOnStateChanged([self, viewModel](const CaptureSessionState& state) {
        if (!self || state.kind != CaptureSessionState::Kind::stitching) {
            return;
        }
        viewModel->setIsProcessingCapture(true);
        EditorWindowCoordinatorProtocol& editors = *self->services_.editorWindowCoordinator;
        if (editors.currentEditorViewModel() != viewModel) {
            editors.openEditorWithViewModel(viewModel);
            editors.activateApplication();
        }
    });
    service->startScrollingCapture(
        mode, [self, viewModel](ScrollingCaptureServiceProtocol::Result result) {
            if (self) {
                self->finishScrollingCapture(viewModel, std::move(result));
            }
        });
}

void CaptureCoordinator::finishScrollingCapture(
    const std::shared_ptr<EditorViewModel>& viewModel,
    std::expected<CapturedImage, ScrollingCaptureError> result) {
    EditorWindowCoordinatorProtocol& editors = *services_.editorWindowCoordinator;
    if (result) {
        lastCapturedImage_ = *result;
        // The load ends the processing state (the view model's load leaves the flag alone).
        // No automatic redaction follows a scrolling capture.
        viewModel->loadCapture(result->image.scaledImage(), result->captureRect,
                               result->captureDate);
        viewModel->setIsProcessingCapture(false);
        if (editors.currentEditorViewModel() != viewModel) {
            editors.openEditorWithViewModel(viewModel);
        }
        editors.activateApplication();
    } else {
        if (editors.currentEditorViewModel() == viewModel) {
            editors.closeEditor(true);
        }
        handleScrollingError(result.error());
    }
    setIsCapturing(false);
    // The service is still answering this call: it is released on a later turn.
    QMetaObject::invokeMethod(
        this, [finished = std::move(activeScrollingCaptureService_)] {}, Qt::QueuedConnection);
}

void CaptureCoordinator::handleScrollingError(const ScrollingCaptureError& error) {
    if (error == ScrollingCaptureError::Kind::cancelled) {
        return;
    }
    lastScrollingError_ = error;
    if (error == ScrollingCaptureError::Kind::permissionDenied) {
        if (services_.showPermissionAlert) {
            services_.showPermissionAlert();
        }
        return;
    }
    services_.showAlert(tr("Scrolling Capture Error"), error.message());
}

} // namespace lumadex
