#pragma once

#include "capture/CaptureToolbarHooks.h"
#include "capture/RegionCaptureOptions.h"
#include "capture/RegionCaptureResult.h"
#include "capture/overlay/FrozenScreenWindow.h"

#include <QPointer>
#include <functional>
#include <memory>

class QScreen;

namespace lumadex {

class RegionCaptureOverlayView;
class ScreenSnapshotProvider;

// The window in which the user selects a region of one display, the one under the pointer.
// beginCapture freezes that display first and only then shows the window, with the crosshair
// cursor pushed. The single result (a selection, or a cancellation on Escape) goes to the
// completion on the GUI thread; the owner closes the window, exactly once, which pops the cursor
// and hides it. A closed window may take another capture (prepareCapture, then beginCapture):
// each capture gets a fresh overlay view, while the window and its backing store stay.
class RegionCaptureWindow : public FrozenScreenWindow {
    Q_OBJECT

public:
    using Completion = std::function<void(const RegionCaptureResult&)>;

    RegionCaptureWindow(std::shared_ptr<ScreenSnapshotProvider> snapshotProvider,
                        WindowListProvider windowList, RegionCaptureOptions options,
                        Completion completion);

    // What confirmation mode shows beside a released selection; the capture toolbar unless
    // set before beginCapture.
    void setToolbarHooks(std::shared_ptr<CaptureToolbarHooks> hooks);

    // Readies a closed window for another capture with these options and completion: a new
    // overlay view, no toolbar hooks.
    void prepareCapture(RegionCaptureOptions options, Completion completion);

    // Takes the still in a later event-loop turn, then shows the window.
    void beginCapture();

    RegionCaptureOverlayView* overlayView() const { return overlayView_; }

protected:
    void escapePressed() override;
    void closeEvent(QCloseEvent* event) override;

private:
    void makeOverlayView();
    void takeStillAndShow(QPointer<QScreen> screen);

    Completion completion_;
    std::shared_ptr<ScreenSnapshotProvider> snapshotProvider_;
    WindowListProvider windowList_;
    RegionCaptureOptions options_;
    std::shared_ptr<CaptureToolbarHooks> toolbarHooks_;
    RegionCaptureOverlayView* overlayView_ = nullptr;
    QPointer<QScreen> captureScreen_;
};

} // namespace lumadex
