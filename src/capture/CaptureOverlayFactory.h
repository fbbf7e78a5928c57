#pragma once

#include "capture/RegionCaptureOptions.h"
#include "capture/RegionCaptureResult.h"
#include "capture/WindowCaptureResult.h"
#include "capture/WindowInfo.h"

#include <QPointer>
#include <functional>
#include <memory>
#include <vector>

namespace lumadex {

class RegionCaptureWindow;
class ScreenSnapshotProvider;

// An open selection window (region selection or window picker) as the capture service owns it.
class CaptureOverlay {
public:
    virtual ~CaptureOverlay() = default;
    // Closes the window without a report; safe at any time, also from inside its own completion.
    virtual void close() = 0;
    // Whether its window is on screen, where the user may still be choosing.
    virtual bool isOnScreen() const { return false; }
};

// Makes the selection windows of the two interactive captures, already begun (the region window
// freezing its display, the picker shown).
class CaptureOverlayFactory {
public:
    virtual ~CaptureOverlayFactory() = default;
    virtual std::unique_ptr<CaptureOverlay>
    beginRegionSelection(const RegionCaptureOptions& options,
                         std::function<void(const RegionCaptureResult&)> completion) = 0;
    // Null when no window picker can be shown.
    virtual std::unique_ptr<CaptureOverlay>
    beginWindowPick(std::function<void(const WindowCaptureResult&)> completion) = 0;
};

// The real windows on the X11 desktop. The region selection's window is kept, hidden, between
// captures.
class X11CaptureOverlayFactory final : public CaptureOverlayFactory {
public:
    using WindowListProvider = std::function<std::vector<WindowInfo>()>;

    X11CaptureOverlayFactory(std::shared_ptr<ScreenSnapshotProvider> provider,
                             WindowListProvider windowList);
    ~X11CaptureOverlayFactory() override;

    std::unique_ptr<CaptureOverlay>
    beginRegionSelection(const RegionCaptureOptions& options,
                         std::function<void(const RegionCaptureResult&)> completion) override;
    std::unique_ptr<CaptureOverlay>
    beginWindowPick(std::function<void(const WindowCaptureResult&)> completion) override;

private:
    std::shared_ptr<ScreenSnapshotProvider> provider_;
    WindowListProvider windowList_;
    QPointer<RegionCaptureWindow> regionWindow_;
};

} // namespace lumadex
