#include "capture/WindowList.h"

#include "capture/ScreenCoordinates.h"
#include "platform/DisplayLayoutProtocol.h"
#include "platform/WindowListSourceProtocol.h"

namespace lumadex {

const QSet<QString>& excludedWindowOwners() {
    static const QSet<QString> owners{QStringLiteral("Lumadex"), QStringLiteral("Window Server"),
                                      QStringLiteral("Dock")};
    return owners;
}

namespace {

// Window bounds come in pixels; each window is measured in the points of the display that
// holds its top-left corner (the main display when none does).
QRectF toPoints(const QRect& pixels, const std::vector<ScreenDisplay>& displays) {
    const ScreenDisplay* display = nullptr;
    for (const ScreenDisplay& candidate : displays) {
        if (candidate.pixelBounds.contains(pixels.topLeft())) {
            display = &candidate;
            break;
        }
    }
    if (display == nullptr) {
        display = mainDisplay(displays);
    }
    return display == nullptr ? QRectF(pixels) : pointRect(pixels, *display);
}

} // namespace

std::vector<WindowInfo> windowList(WindowListSourceProtocol& source,
                                   const DisplayLayoutProtocol& layout,
                                   const QSet<QString>& excludingOwners, double minimumSize) {
    std::vector<WindowInfo> result;
    const std::optional<std::vector<WindowListEntry>> entries = source.onScreenWindows();
    if (!entries) {
        return result;
    }
    const std::vector<ScreenDisplay> displays = layout.displays();
    for (const WindowListEntry& entry : *entries) {
        if (!entry.windowNumber || !entry.bounds) {
            continue;
        }
        const QRectF bounds = toPoints(*entry.bounds, displays);
        if (!(bounds.width() > minimumSize && bounds.height() > minimumSize)) {
            continue;
        }
        WindowInfo info;
        info.windowID = *entry.windowNumber;
        info.ownerName = entry.ownerName.value_or(QStringLiteral("Unknown"));
        info.windowName = entry.windowName.value_or(QString());
        info.bounds = bounds;
        info.isOnScreen = entry.isOnScreen.value_or(false);
        if (entry.layer && *entry.layer != 0) {
            continue;
        }
        if (excludingOwners.contains(info.ownerName)) {
            continue;
        }
        result.push_back(std::move(info));
    }
    return result;
}

std::optional<WindowInfo> windowAt(const QPointF& point, const std::vector<WindowInfo>& windows) {
    for (const WindowInfo& window : windows) {
        if (containsPoint(window.bounds, point)) {
            return window;
        }
    }
    return std::nullopt;
}

} // namespace lumadex
