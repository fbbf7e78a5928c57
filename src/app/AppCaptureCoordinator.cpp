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
#include "platform/X11Connection.h"
#include "platform/X11DisplayLayout.h"
#include "platform/X11WindowListSource.h"

#include <QCoreApplication>

namespace lumadex {

namespace {

// Windows smaller than this in both directions are not offered for snapping.
constexpr double minimumWindowSize = 50;

std::function<std::vector<WindowInfo>()> x11WindowList() {
    std::shared_ptr<X11Connection> connection = X11Connection::open();
    if (!connection) {
        return [] { return std::vector<WindowInfo>{}; };
    }
    auto source = std::make_shared<X11WindowListSource>(connection);
    auto layout = std::make_shared<X11DisplayLayout>(connection);
    return [source, layout] {
        return windowList(*source, *layout, excludedWindowOwners(), minimumWindowSize);
    };
}

} // namespace

CaptureCoordinator& sharedCaptureCoordinator() {
    static CaptureCoordinator* coordinator = [] {
        std::shared_ptr<ScreenSnapshotProvider> provider = ScreenSnapshotProvider::createForX11();
        if (!provider) {
            std::fprintf(stderr, "[CaptureCoordinator] The X display cannot be read: captures "
                                 "will fail\n");
        }
        auto overlays = std::make_shared<X11CaptureOverlayFactory>(provider, x11WindowList());
        auto service = std::make_shared<ScreenCaptureService>(
            provider, overlays, AppSettingsService::shared(),
            [] { return PermissionManager::shared().hasScreenRecordingPermission(); });
        CaptureCoordinatorServices services;
        services.screenCaptureService = service;
        services.urlCaptureService = std::make_shared<URLCaptureService>();
        services.editorWindowCoordinator = &EditorWindowCoordinator::shared();
        services.settings = &AppSettingsService::shared();
        services.pinnedScreenshots = &PinnedScreenshotCoordinator::shared();
        return new CaptureCoordinator(std::move(services), QCoreApplication::instance());
    }();
    return *coordinator;
}

} // namespace lumadex
