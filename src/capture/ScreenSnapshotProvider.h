#pragma once

#include "capture/ScreenSnapshotProviderProtocol.h"

#include <cstdint>
#include <memory>

class QScreen;

namespace lumadex {

class ScreenGrabberProtocol;
class DisplayLayoutProtocol;

// Takes stills through the platform's screen grabber. X11 has one pixel grid for all displays,
// so a rectangle is one grab whatever displays it spans; the display under it only sets the
// scale. Calls are synchronous: a full-screen grab through shared memory takes milliseconds.
class ScreenSnapshotProvider : public ScreenSnapshotProviderProtocol {
public:
    ScreenSnapshotProvider(std::shared_ptr<ScreenGrabberProtocol> grabber,
                           std::shared_ptr<const DisplayLayoutProtocol> layout);

    // The rectangle, standardised and widened to whole points; invalidRegion when empty.
    std::expected<QImage, CaptureError> captureRegion(const QRectF& rect) override;
    // The window alone, frame included; windowNotFound when it has gone.
    std::expected<QImage, CaptureError> captureWindow(const WindowInfo& window,
                                                      double scale) override;
    std::expected<QImage, CaptureError> captureDisplay(const ScreenDisplay& display) override;

    // The scale of the display under the rectangle's centre; the main display's when none is
    // under it; 2.0 when there are no displays.
    double displayInfo(const QRectF& rect) const override;
    // The display number of a toolkit screen; the main display's when it matches none.
    uint32_t displayID(const QScreen* screen) const;
    // The display showing `screen` (matched by name), else the main one; none without displays.
    std::optional<ScreenDisplay> displayFor(const QScreen* screen) const;
    // The display with that number, if the desktop has it.
    std::optional<ScreenDisplay> display(uint32_t displayID) const;

private:
    std::shared_ptr<ScreenGrabberProtocol> grabber_;
    std::shared_ptr<const DisplayLayoutProtocol> layout_;
};

} // namespace lumadex
