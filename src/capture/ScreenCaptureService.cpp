#include "capture/ScreenCaptureService.h"

#include "model/AppSettingsServiceProtocol.h"

#include <QGuiApplication>
#include <QScreen>

namespace lumadex {

QImage pointSizedImage(QImage pixels, const QRectF& rect) {
    double scale = 0;
    if (rect.width() > 0) {
        scale = pixels.width() / rect.width();
    } else if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        scale = screen->devicePixelRatio();
    } else {
        scale = 2.0;
    }
    if (!(scale > 0)) {
        scale = 1.0;
    }
    pixels.setDevicePixelRatio(scale);
    return pixels;
}

namespace {
std::chrono::milliseconds defaultCaptureTimeout{30000};
} // namespace

void ScreenCaptureService::setDefaultCaptureTimeout(std::chrono::milliseconds timeout) {
    defaultCaptureTimeout = timeout;
}

ScreenCaptureService::ScreenCaptureService(
    std::shared_ptr<ScreenSnapshotProviderProtocol> snapshotProvider,
    std::shared_ptr<CaptureOverlayFactory> overlayFactory, AppSettingsServiceProtocol& settings,
    PermissionCheck permission, QObject* parent)
    : QObject(parent), snapshotProvider_(std::move(snapshotProvider)),
      overlayFactory_(std::move(overlayFactory)), settings_(settings),
      permission_(std::move(permission)), captureTimeout_(defaultCaptureTimeout) {
    timeoutTimer_.setSingleShot(true);
    connect(&timeoutTimer_, &QTimer::timeout, this, [this] { handleTimeout(timeoutCaptureID_); });
}

ScreenCaptureService::~ScreenCaptureService() {
    cancelTimeout();
    regionOverlay_.reset();
    windowOverlay_.reset();
}

void ScreenCaptureService::startRegionCapture(RegionCompletion completion) {
    if (!permission_()) {
        completion(std::unexpected(CaptureError(CaptureError::Kind::permissionDenied)));
        return;
    }
    beginCapture(std::move(completion));
    const AppSettings settings = settings_.loadSettings();
    const RegionCaptureOptions options{settings.confirmBeforeEditing,
                                       settings.snapToWindowInRegionCapture,
                                       settings.showMagnifierInRegionCapture};
    const QUuid captureID = *currentCaptureID_;
    QPointer<ScreenCaptureService> self(this);
    regionOverlay_.reset(); // a previous window, if any, goes first
    regionOverlay_ =
        overlayFactory_->beginRegionSelection(options, [self](const RegionCaptureResult& result) {
            if (self) {
                self->handleRegionResult(result);
            }
        });
    startTimeout(captureID);
}

void ScreenCaptureService::startWindowCapture(WindowCompletion completion) {
    if (!permission_()) {
        completion(std::unexpected(CaptureError(CaptureError::Kind::permissionDenied)));
        return;
    }
    beginCapture([completion = std::move(completion)](
                     std::expected<RegionCaptureOutcome, CaptureError> result) {
        if (result) {
            completion(result->capturedImage);
        } else {
            completion(std::unexpected(result.error()));
        }
    });
    const QUuid captureID = *currentCaptureID_;
    QPointer<ScreenCaptureService> self(this);
    windowOverlay_.reset();
    windowOverlay_ = overlayFactory_->beginWindowPick([self](const WindowCaptureResult& result) {
        if (self) {
            self->handleWindowPickResult(result);
        }
    });
    if (!windowOverlay_) {
        std::fprintf(stderr, "[ScreenCaptureService] No window picker is available\n");
        finish(std::unexpected(CaptureError(CaptureError::Kind::windowNotFound)));
        return;
    }
    startTimeout(captureID);
}

void ScreenCaptureService::beginCapture(CaptureCompletion completion) {
    cancelTimeout();
    isCancelled_ = false;
    currentCaptureID_ = QUuid::createUuid();
    auto guard = std::make_shared<ResumeGuard>();
    QPointer<ScreenCaptureService> self(this);
    captureCompletion_ = [guard, self, completion = std::move(completion)](
                             std::expected<RegionCaptureOutcome, CaptureError> result) {
        if (!guard->claim()) {
            return;
        }
        if (self) {
            self->cancelTimeout();
            self->currentCaptureID_.reset();
        }
        completion(std::move(result));
    };
}

void ScreenCaptureService::finish(std::expected<RegionCaptureOutcome, CaptureError> result) {
    // Cleared before the call: the caller may start the next capture from inside it.
    CaptureCompletion completion = std::move(captureCompletion_);
    captureCompletion_ = nullptr;
    if (completion) {
        completion(std::move(result));
    }
}

void ScreenCaptureService::startTimeout(const QUuid& captureID) {
    // One timer serves every wait and re-arm; the capture it is armed for travels beside it.
    timeoutCaptureID_ = captureID;
    timeoutTimer_.start(captureTimeout_);
}

void ScreenCaptureService::cancelTimeout() {
    timeoutTimer_.stop();
}

void ScreenCaptureService::handleTimeout(const QUuid& captureID) {
    if (currentCaptureID_ != captureID) {
        return; // armed for a capture that has ended
    }
    // The time-out guards against a selection window that vanished without reporting; a user
    // still choosing (the toolbar beside a selection, say) keeps the capture for as long as the
    // window is on screen.
    const bool windowOnScreen = (regionOverlay_ && regionOverlay_->isOnScreen()) ||
                                (windowOverlay_ && windowOverlay_->isOnScreen());
    if (windowOnScreen) {
        startTimeout(captureID);
        return;
    }
    abortCapture(CaptureError::Kind::captureTimeout);
}

void ScreenCaptureService::abortCapture(const CaptureError& error) {
    if (isCancelled_ || !captureCompletion_) {
        return;
    }
    isCancelled_ = true;
    cancelTimeout();
    currentCaptureID_.reset();
    if (auto overlay = std::move(regionOverlay_)) {
        overlay->close();
    }
    if (auto overlay = std::move(windowOverlay_)) {
        overlay->close();
    }
    finish(std::unexpected(error));
}

void ScreenCaptureService::handleRegionResult(const RegionCaptureResult& result) {
    if (auto overlay = std::move(regionOverlay_)) {
        overlay->close();
    }
    currentCaptureID_.reset();
    cancelTimeout();

    const auto* selection = std::get_if<RegionCaptureSuccess>(&result);
    if (isCancelled_ || selection == nullptr) {
        finish(std::unexpected(CaptureError(CaptureError::Kind::cancelled)));
        return;
    }
    if (selection->image) {
        CapturedImage captured{Picture::fromScaledImage(*selection->image), selection->rect,
                               QDateTime::currentDateTime()};
        finish(RegionCaptureOutcome{std::move(captured), selection->annotations, selection->action,
                                    selection->initialTool});
        return;
    }
    const QRectF rect = selection->rect;
    const CaptureAction action = selection->action;
    QPointer<ScreenCaptureService> self(this);
    QTimer::singleShot(liveCaptureDelay, this, [self, rect, action] {
        if (self) {
            self->captureSelectedRegion(rect, action);
        }
    });
}

void ScreenCaptureService::captureSelectedRegion(const QRectF& rect, CaptureAction action) {
    if (!(rect.width() > 0) || !(rect.height() > 0)) {
        finish(std::unexpected(CaptureError(CaptureError::Kind::invalidRegion)));
        return;
    }
    auto pixels = snapshotProvider_->captureRegion(rect);
    if (!pixels) {
        finish(std::unexpected(pixels.error()));
        return;
    }
    CapturedImage captured{Picture::fromScaledImage(pointSizedImage(std::move(*pixels), rect)),
                           rect, QDateTime::currentDateTime()};
    finish(RegionCaptureOutcome{std::move(captured), {}, action, std::nullopt});
}

void ScreenCaptureService::handleWindowPickResult(const WindowCaptureResult& result) {
    if (auto overlay = std::move(windowOverlay_)) {
        overlay->close();
    }
    currentCaptureID_.reset();
    cancelTimeout();

    if (isCancelled_ || std::holds_alternative<WindowCaptureCancelled>(result)) {
        finish(std::unexpected(CaptureError(CaptureError::Kind::cancelled)));
        return;
    }
    if (std::holds_alternative<WindowCaptureNotFound>(result)) {
        finish(std::unexpected(CaptureError(CaptureError::Kind::windowNotFound)));
        return;
    }
    const WindowInfo window = std::get<WindowInfo>(result);
    QPointer<ScreenCaptureService> self(this);
    QTimer::singleShot(liveCaptureDelay, this, [self, window] {
        if (self) {
            self->captureChosenWindow(window);
        }
    });
}

void ScreenCaptureService::captureChosenWindow(const WindowInfo& window) {
    const QRectF rect = window.bounds.normalized().toAlignedRect();
    auto pixels = snapshotProvider_->captureWindow(window, snapshotProvider_->displayInfo(rect));
    if (!pixels) {
        // The window alone could not be read: take its rectangle of the screen instead.
        pixels = snapshotProvider_->captureRegion(rect);
        if (!pixels) {
            finish(std::unexpected(CaptureError(CaptureError::Kind::windowNotFound)));
            return;
        }
    }
    CapturedImage captured{
        Picture::fromScaledImage(pointSizedImage(std::move(*pixels), window.bounds)), window.bounds,
        QDateTime::currentDateTime()};
    finish(RegionCaptureOutcome{std::move(captured), {}, CaptureAction::edit, std::nullopt});
}

} // namespace lumadex
