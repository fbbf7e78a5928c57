#pragma once

#include "capture/CaptureOverlayFactory.h"
#include "capture/ResumeGuard.h"
#include "capture/ScreenCaptureServiceProtocol.h"
#include "capture/ScreenSnapshotProviderProtocol.h"

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QUuid>
#include <memory>
#include <optional>

namespace lumadex {

class AppSettingsServiceProtocol;

// The image of a capture with the rectangle's point size: the scale is the pixel width over the
// rectangle's width, or the main screen's scale (2.0 without screens) for an empty rectangle.
QImage pointSizedImage(QImage pixels, const QRectF& rect);

// Runs the region and window captures: checks the permission, opens the selection window, arms
// the time-out, waits for the user, closes the window, takes a live still where the selection
// carried no image, and reports one outcome. One capture at a time; GUI thread only.
class ScreenCaptureService : public QObject, public ScreenCaptureServiceProtocol {
    Q_OBJECT

public:
    using PermissionCheck = std::function<bool()>;
    using CaptureCompletion =
        std::function<void(std::expected<RegionCaptureOutcome, CaptureError>)>;

    ScreenCaptureService(std::shared_ptr<ScreenSnapshotProviderProtocol> snapshotProvider,
                         std::shared_ptr<CaptureOverlayFactory> overlayFactory,
                         AppSettingsServiceProtocol& settings, PermissionCheck permission,
                         QObject* parent = nullptr);
    ~ScreenCaptureService() override;

    void startRegionCapture(RegionCompletion completion) override;
    void startWindowCapture(WindowCompletion completion) override;

    // How long a selection window may be gone from the screen without a result before the
    // capture ends with captureTimeout; while the window is on screen the wait goes on.
    void setCaptureTimeout(std::chrono::milliseconds timeout) { captureTimeout_ = timeout; }
    std::chrono::milliseconds captureTimeout() const { return captureTimeout_; }
    // The time-out every service made afterwards starts with (30 s); test builds shorten it.
    static void setDefaultCaptureTimeout(std::chrono::milliseconds timeout);
    // The delay between closing a selection window and the live capture, so that the window has
    // left the screen.
    static constexpr std::chrono::milliseconds liveCaptureDelay{100};

    // The time-out's step for the capture it was armed with: ends the capture only while that
    // capture is still the running one and its window is no longer on screen (else re-arms).
    void handleTimeout(const QUuid& captureID);
    // Ends the running capture with the error, closing its window without a report.
    void abortCapture(const CaptureError& error);

    std::optional<QUuid> currentCaptureID() const { return currentCaptureID_; }
    bool hasRunningCapture() const { return static_cast<bool>(captureCompletion_); }
    bool isSelecting() const { return regionOverlay_ || windowOverlay_; }

private:
    void beginCapture(CaptureCompletion completion);
    void startTimeout(const QUuid& captureID);
    void cancelTimeout();
    void finish(std::expected<RegionCaptureOutcome, CaptureError> result);
    void handleRegionResult(const RegionCaptureResult& result);
    void handleWindowPickResult(const WindowCaptureResult& result);
    void captureSelectedRegion(const QRectF& rect, CaptureAction action);
    void captureChosenWindow(const WindowInfo& window);

    std::unique_ptr<CaptureOverlay> regionOverlay_;
    std::unique_ptr<CaptureOverlay> windowOverlay_;
    CaptureCompletion captureCompletion_;
    bool isCancelled_ = false;
    QTimer timeoutTimer_{this};
    QUuid timeoutCaptureID_;
    std::optional<QUuid> currentCaptureID_;
    std::shared_ptr<ScreenSnapshotProviderProtocol> snapshotProvider_;
    std::shared_ptr<CaptureOverlayFactory> overlayFactory_;
    AppSettingsServiceProtocol& settings_;
    PermissionCheck permission_;
    std::chrono::milliseconds captureTimeout_;
};

} // namespace lumadex
