#pragma once

#include "scrolling/ScrollingCaptureWindows.h"

#include <QPointer>

namespace lumadex {

class GlobalHotkeyService;

// The real windows of a scrolling capture: the status panel (with Return and Escape grabbed on
// the desktop's hot-key service) and the frame around the region.
class ScrollingCaptureWidgets final : public ScrollingCaptureWindowFactory {
public:
    explicit ScrollingCaptureWidgets(GlobalHotkeyService* hotkeys);

    std::unique_ptr<ScrollingStatusWindowProtocol>
    makeStatusWindow(std::shared_ptr<CaptureSession> session) override;
    std::unique_ptr<ScrollingRegionOverlayProtocol> makeRegionOverlay(const QRectF& frame) override;

private:
    QPointer<GlobalHotkeyService> hotkeys_;
};

} // namespace lumadex
