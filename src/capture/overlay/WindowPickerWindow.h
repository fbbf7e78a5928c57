#pragma once

#include "capture/WindowCaptureResult.h"
#include "capture/overlay/FrozenScreenWindow.h"

#include <functional>
#include <memory>

namespace lumadex {

class ScreenSnapshotProvider;
class WindowPickerOverlayView;

// The window of the window capture, over the display under the pointer. showPicker freezes
// that display first and takes the window list, and only then shows the window with the arrow
// cursor pushed, so the picker is never part of its own still. A click on a listed window
// reports it; Escape reports a cancellation; the picker never reports "not found" and reports
// nothing when closed from outside. The owner closes it after a result, which pops the cursor;
// close() may come at any time, also before showPicker, after which the picker never appears.
class WindowPickerWindow : public FrozenScreenWindow {
    Q_OBJECT

public:
    using Completion = std::function<void(const WindowCaptureResult&)>;

    WindowPickerWindow(std::shared_ptr<ScreenSnapshotProvider> provider,
                       WindowListProvider windowList, Completion completion);

    void showPicker();

    WindowPickerOverlayView* pickerView() const { return pickerView_; }

protected:
    void escapePressed() override;

private:
    Completion completion_;
    std::shared_ptr<ScreenSnapshotProvider> provider_;
    WindowListProvider windowList_;
    WindowPickerOverlayView* pickerView_ = nullptr;
};

} // namespace lumadex
