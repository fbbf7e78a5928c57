#pragma once

#include "capture/CaptureError.h"
#include "capture/WindowInfo.h"
#include "platform/ScreenDisplay.h"

#include <QImage>
#include <QRectF>
#include <expected>

namespace lumadex {

// Still images of the screen. Rectangles are in window-list coordinates (points); images carry
// the display's scale as their device pixel ratio.
class ScreenSnapshotProviderProtocol {
public:
    virtual ~ScreenSnapshotProviderProtocol() = default;
    virtual std::expected<QImage, CaptureError> captureRegion(const QRectF& rect) = 0;
    virtual std::expected<QImage, CaptureError> captureWindow(const WindowInfo& window,
                                                              double scale) = 0;
    virtual std::expected<QImage, CaptureError> captureDisplay(const ScreenDisplay& display) = 0;
    // The scale (pixels per point) of the display under the rectangle's centre: the scale a
    // window capture of that rectangle is taken at.
    virtual double displayInfo(const QRectF& rect) const = 0;
};

} // namespace lumadex
