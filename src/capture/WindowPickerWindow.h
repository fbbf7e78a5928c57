#pragma once

#include "capture/WindowCaptureResult.h"
#include "capture/WindowInfo.h"

#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

namespace lumadex {

class ScreenSnapshotProvider;
class WindowPickerOverlayView;

// The borderless window of the window capture, over the display under the pointer. showPicker
// freezes that display first and takes the window list, and only then shows the window above
// every other one, panels included, with keyboard and pointer grabbed and the arrow cursor
// pushed, so the picker is never part of its own still. A click on a listed window reports it;
// Escape reports a cancellation; the picker never reports "not found" and reports nothing when
// closed from outside. The owner closes it after a result, which pops the cursor; close() may
// come at any time, also before showPicker, after which the picker never appears.
class WindowPickerWindow : public QWidget {
    Q_OBJECT

public:
    using Completion = std::function<void(const WindowCaptureResult&)>;
    // The application windows on screen, front-most first, in window-list coordinates.
    using WindowListProvider = std::function<std::vector<WindowInfo>()>;

    WindowPickerWindow(std::shared_ptr<ScreenSnapshotProvider> provider,
                       WindowListProvider windowList, Completion completion);
    ~WindowPickerWindow() override;

    void showPicker();

    WindowPickerOverlayView* pickerView() const { return pickerView_; }
    bool isCursorPushed() const { return cursorPushed_; }
    bool isClosed() const { return closed_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void finish();

    Completion completion_;
    std::shared_ptr<ScreenSnapshotProvider> provider_;
    WindowListProvider windowList_;
    WindowPickerOverlayView* pickerView_ = nullptr;
    bool cursorPushed_ = false;
    bool closed_ = false;
};

} // namespace lumadex
