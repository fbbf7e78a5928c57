#include "capture/ScreenSnapshotProvider.h"

#include "capture/ScreenCoordinates.h"
#include "capture/ScreenSnapshotError.h"
#include "platform/DisplayLayoutProtocol.h"
#include "platform/ScreenGrabberProtocol.h"

#include <QScreen>
#include <cstdio>

namespace lumadex {

ScreenSnapshotProvider::ScreenSnapshotProvider(std::shared_ptr<ScreenGrabberProtocol> grabber,
                                               std::shared_ptr<const DisplayLayoutProtocol> layout)
    : grabber_(std::move(grabber)), layout_(std::move(layout)) {}

double ScreenSnapshotProvider::displayInfo(const QRectF& rect) const {
    const std::vector<ScreenDisplay> displays = layout_->displays();
    if (const ScreenDisplay* display = displayAt(rect.center(), displays)) {
        return display->scale;
    }
    const ScreenDisplay* main = mainDisplay(displays);
    return main == nullptr ? 2.0 : main->scale;
}

uint32_t ScreenSnapshotProvider::displayID(const QScreen* screen) const {
    const std::optional<ScreenDisplay> display = displayFor(screen);
    return display ? display->displayID : 0;
}

std::optional<ScreenDisplay> ScreenSnapshotProvider::displayFor(const QScreen* screen) const {
    const std::vector<ScreenDisplay> displays = layout_->displays(); // one request to the server
    if (screen != nullptr) {
        for (const ScreenDisplay& display : displays) {
            if (display.name == screen->name()) {
                return display;
            }
        }
    }
    const ScreenDisplay* main = mainDisplay(displays);
    return main == nullptr ? std::nullopt : std::optional(*main);
}

std::optional<ScreenDisplay> ScreenSnapshotProvider::display(uint32_t displayID) const {
    for (const ScreenDisplay& display : layout_->displays()) {
        if (display.displayID == displayID) {
            return display;
        }
    }
    return std::nullopt;
}

std::expected<QImage, CaptureError> ScreenSnapshotProvider::captureRegion(const QRectF& rect) {
    const QRectF area = integralRect(rect.normalized());
    if (!(area.width() > 0) || !(area.height() > 0)) {
        return std::unexpected(CaptureError::Kind::invalidRegion);
    }
    const std::vector<ScreenDisplay> displays = layout_->displays();
    const ScreenDisplay* display = displayAt(area.center(), displays);
    if (display == nullptr) {
        display = mainDisplay(displays);
    }
    ScreenDisplay fallback; // no displays at all: points are pixels at the default scale
    fallback.scale = 2.0;
    if (display == nullptr) {
        display = &fallback;
    }
    std::expected<QImage, ScreenGrabError> grabbed = grabber_->grabArea(pixelRect(area, *display));
    if (!grabbed) {
        std::fprintf(stderr, "[ScreenSnapshotProvider] region grab failed: %s\n",
                     qPrintable(message(grabbed.error())));
        return std::unexpected(ScreenSnapshotError::wrapped(ScreenSnapshotError::Failure::region));
    }
    grabbed->setDevicePixelRatio(display->scale);
    return std::move(*grabbed);
}

std::expected<QImage, CaptureError> ScreenSnapshotProvider::captureWindow(const WindowInfo& window,
                                                                          double scale) {
    std::expected<QImage, ScreenGrabError> grabbed =
        grabber_->grabWindow(static_cast<uint64_t>(window.windowID));
    if (!grabbed) {
        if (grabbed.error() == ScreenGrabError::windowNotFound || window.windowID < 0) {
            return std::unexpected(CaptureError::Kind::windowNotFound);
        }
        return std::unexpected(ScreenSnapshotError::wrapped(ScreenSnapshotError::Failure::region));
    }
    grabbed->setDevicePixelRatio(scale > 0 ? scale : 1.0);
    return std::move(*grabbed);
}

std::expected<QImage, CaptureError>
ScreenSnapshotProvider::captureDisplay(const ScreenDisplay& display) {
    std::expected<QImage, ScreenGrabError> grabbed = grabber_->grabArea(display.pixelBounds);
    if (!grabbed) {
        std::fprintf(stderr, "[ScreenSnapshotProvider] display grab failed: %s\n",
                     qPrintable(message(grabbed.error())));
        return std::unexpected(ScreenSnapshotError::wrapped(ScreenSnapshotError::Failure::display));
    }
    grabbed->setDevicePixelRatio(display.scale);
    return std::move(*grabbed);
}

} // namespace lumadex
