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
#include "platform/Platform.h"
#include "platform/WindowListSourceProtocol.h"
#include "recording/ScreenRecordingService.h"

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

} // namespace

CaptureCoordinator* makeCaptureCoordinator(Platform& platform, PermissionManager& permissions,
                                           QObject* parent) {
    auto provider = std::make_shared<ScreenSnapshotProvider>(platform.screenGrabber(),
                                                             platform.displayLayout());
    auto overlays =
        std::make_shared<X11CaptureOverlayFactory>(provider, platformWindowList(platform));
    QPointer<PermissionManager> permission(&permissions);
    auto service = std::make_shared<ScreenCaptureService>(
        provider, overlays, AppSettingsService::shared(),
        [permission] { return permission && permission->hasScreenRecordingPermission(); });
    CaptureCoordinatorServices services;
    services.screenCaptureService = service;
    services.urlCaptureService = std::make_shared<URLCaptureService>();
    // Cheap to make: the encoder module is loaded when the first recording starts.
    services.screenRecordingService = std::make_shared<ScreenRecordingService>(
        ScreenRecordingServiceParts::forPlatform(platform));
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
