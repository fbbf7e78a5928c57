#include "scrolling/ScrollingCaptureWidgets.h"

#include "platform/GlobalHotkeyService.h"
#include "scrolling/ScrollingRegionOverlay.h"
#include "scrolling/ScrollingStatusWindow.h"

namespace lumadex {

namespace {

// Deleted on a later turn, so that it may be dropped from inside its own timer.
struct OverlayHandle final : ScrollingRegionOverlayProtocol {
    QPointer<ScrollingRegionOverlay> overlay;
    explicit OverlayHandle(const QRectF& frame) : overlay(new ScrollingRegionOverlay(frame)) {}
    ~OverlayHandle() override {
        if (overlay) {
            overlay->stopAndClose();
            overlay->deleteLater();
        }
    }
    void showAnimated() override { overlay->showAnimated(); }
    void flash() override { overlay->flash(); }
    void close() override { overlay->stopAndClose(); }
};

} // namespace

ScrollingCaptureWidgets::ScrollingCaptureWidgets(GlobalHotkeyService* hotkeys)
    : hotkeys_(hotkeys) {}

std::unique_ptr<ScrollingStatusWindowProtocol>
ScrollingCaptureWidgets::makeStatusWindow(std::shared_ptr<CaptureSession> session) {
    return std::make_unique<ScrollingStatusWindow>(std::move(session), hotkeys_.data());
}

std::unique_ptr<ScrollingRegionOverlayProtocol>
ScrollingCaptureWidgets::makeRegionOverlay(const QRectF& frame) {
    return std::make_unique<OverlayHandle>(frame);
}

} // namespace lumadex
