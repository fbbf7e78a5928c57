#pragma once

#include "capture/CaptureToolbarHooks.h"
#include "capture/RegionCaptureOptions.h"
#include "capture/RegionCaptureResult.h"
#include "capture/WindowInfo.h"

#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

class QScreen;

namespace lumadex {

class RegionCaptureOverlayView;
class ScreenSnapshotProvider;

// The borderless window in which the user selects a region of one display, the one under the
// pointer. beginCapture freezes that display first and only then shows the window above every
// other one, panels included, with the keyboard grabbed and the crosshair cursor pushed. The
// single result (a selection, or a cancellation on Escape) goes to the completion on the GUI
// thread; the owner closes the window, exactly once, which pops the cursor. One window per
// capture, never reused.
class RegionCaptureWindow : public QWidget {
    Q_OBJECT

public:
    using Completion = std::function<void(const RegionCaptureResult&)>;
    // The application windows on screen, front-most first, in window-list coordinates.
    using WindowListProvider = std::function<std::vector<WindowInfo>()>;

    RegionCaptureWindow(std::shared_ptr<ScreenSnapshotProvider> snapshotProvider,
                        WindowListProvider windowList, RegionCaptureOptions options,
                        Completion completion);
    ~RegionCaptureWindow() override;

    // What confirmation mode shows beside a released selection; the capture toolbar unless
    // set before beginCapture.
    void setToolbarHooks(std::shared_ptr<CaptureToolbarHooks> hooks);

    // Takes the still in a later event-loop turn, then shows the window.
    void beginCapture();

    // The screen under the pointer; the primary one when none is; null without screens.
    static QScreen* screenUnderMouse();

    RegionCaptureOverlayView* overlayView() const { return overlayView_; }
    bool isCursorPushed() const { return cursorPushed_; }
    bool isClosed() const { return closed_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void takeStillAndShow(QPointer<QScreen> screen);
    void finish();

    Completion completion_;
    std::shared_ptr<ScreenSnapshotProvider> snapshotProvider_;
    WindowListProvider windowList_;
    RegionCaptureOptions options_;
    std::shared_ptr<CaptureToolbarHooks> toolbarHooks_;
    RegionCaptureOverlayView* overlayView_ = nullptr;
    QPointer<QScreen> captureScreen_;
    bool cursorPushed_ = false;
    bool closed_ = false;
};

} // namespace lumadex
