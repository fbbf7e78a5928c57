#include "app/AppCaptureCoordinator.h"

#include "app/AppSettingsService.h"
#include "app/EditorWindowCoordinator.h"
#include "capture/CaptureCoordinator.h"
#include "capture/CaptureOverlayFactory.h"
#include "capture/PermissionManager.h"
#include "capture/ScreenCaptureService.h"
#include "capture/ScreenSnapshotProvider.h"
#include "capture/WindowList.h"
#include "capture/web/URLCaptureService.h"
#include "history/PinnedScreenshotCoordinator.h"
#include "platform/DisplayLayoutProtocol.h"
#include "platform/FileRevealService.h"
#include "platform/GlobalHotkeyService.h"
#include "platform/Platform.h"
#include "platform/PulseSoundPlayer.h"
#include "platform/WindowListSourceProtocol.h"
#include "recording/RecordingCountdownWindow.h"
#include "recording/RecordingIndicatorPanel.h"
#include "recording/ScreenRecordingService.h"
#include "scrolling/ScrollingCapturePipeline.h"
#include "scrolling/ScrollingCaptureWidgets.h"

#include <QPointer>

namespace lumadex {

namespace {

// Windows smaller than this in both directions are not offered for snapping.
constexpr double minimumWindowSize = 50;

std::function<std::vector<WindowInfo>()> platformWindowList(Platform& platform) {
    return [source = platform.windowListSource(), layout = platform.displayLayout()] {
        return windowList(*source, *layout, excludedWindowOwners(), minimumWindowSize);
    };
}

// A new scrolling-capture service per capture, on the platform's screen and the shared region
// selection; its windows grab Return and Escape on the platform's hot-key service.
std::function<std::shared_ptr<ScrollingCaptureServiceProtocol>(const ScrollingCaptureConfig&)>
scrollingCaptureServices(Platform& platform, std::shared_ptr<ScreenSnapshotProvider> provider,
                         std::shared_ptr<CaptureOverlayFactory> overlays,
                         std::function<bool()> permission) {
    ScrollingCaptureServices services;
    services.snapshotProvider = std::move(provider);
    services.overlayFactory = std::move(overlays);
    services.settings = &AppSettingsService::shared();
    services.screenCapturePermission = std::move(permission);
    services.syntheticScroll = platform.syntheticScrollService();
    services.makeStitchWorker = makeScrollingStitchWorker;
    services.makeFrameSource =
        screenFrameSources(platform.screenGrabber(), platform.displayLayout());
    // Made with the first scrolling capture: the hot-key service opens its own X connection,
    // which the tray icon at start need not wait for. The platform outlives every capture.
    return [services, &platform](const ScrollingCaptureConfig& config) mutable {
        if (!services.windows) {
            services.windows = std::make_shared<ScrollingCaptureWidgets>(&platform.hotkeyService());
        }
        return std::make_shared<ScrollingCaptureService>(config, services);
    };
}

} // namespace

CaptureCoordinator* makeCaptureCoordinator(Platform& platform, PermissionManager& permissions,
                                           QObject* parent) {
    auto provider = std::make_shared<ScreenSnapshotProvider>(platform.screenGrabber(),
                                                             platform.displayLayout());
    auto overlays =
        std::make_shared<X11CaptureOverlayFactory>(provider, platformWindowList(platform));
    QPointer<PermissionManager> permission(&permissions);
    std::function<bool()> screenPermission = [permission] {
        return permission && permission->hasScreenRecordingPermission();
    };
    auto service = std::make_shared<ScreenCaptureService>(
        provider, overlays, AppSettingsService::shared(), screenPermission);
    CaptureCoordinatorServices services;
    services.screenCaptureService = service;
    services.urlCaptureService = std::make_shared<URLCaptureService>();
    // Cheap to make: the encoder module is loaded when the first recording starts.
    services.screenRecordingService = std::make_shared<ScreenRecordingService>(
        ScreenRecordingServiceParts::forPlatform(platform));
    // What a recording shows and plays; a saved recording is shown in the file manager.
    services.recordingIndicator = std::make_shared<RecordingIndicatorPanel>();
    services.recordingCountdownWindow = std::make_shared<RecordingCountdownWindow>();
    services.sounds = std::make_shared<PulseSoundPlayer>();
    services.revealFile = [reveal = QPointer(new FileRevealService(parent))](const QString& path) {
        if (reveal) {
            reveal->reveal(path);
        }
    };
    services.makeScrollingCaptureService =
        scrollingCaptureServices(platform, provider, overlays, screenPermission);
    services.editorWindowCoordinator = &EditorWindowCoordinator::shared();
    services.settings = &AppSettingsService::shared();
    services.pinnedScreenshots = &PinnedScreenshotCoordinator::shared();
    services.showPermissionAlert = [permission] {
        if (permission) {
            permission->showPermissionAlert();
        }
    };
    return new CaptureCoordinator(std::move(services), parent);
}

} // namespace lumadex
