#include "capture/CaptureOverlayFactory.h"

#include "capture/RegionCaptureWindow.h"
#include "capture/WindowPickerWindow.h"

#include <QPointer>

namespace lumadex {

namespace {

// Owns a selection widget; closing it also schedules its deletion, so that the service may close
// it from inside the widget's own completion.
template <typename Window> class WidgetOverlay final : public CaptureOverlay {
public:
    explicit WidgetOverlay(Window* window) : window_(window) {}
    ~WidgetOverlay() override { close(); }

    void close() override {
        if (!window_) {
            return;
        }
        window_->close();
        window_->deleteLater();
        window_.clear();
    }
    bool isOnScreen() const override { return window_ && window_->isVisible(); }

private:
    QPointer<Window> window_;
};

} // namespace

X11CaptureOverlayFactory::X11CaptureOverlayFactory(std::shared_ptr<ScreenSnapshotProvider> provider,
                                                   WindowListProvider windowList)
    : provider_(std::move(provider)), windowList_(std::move(windowList)) {}

std::unique_ptr<CaptureOverlay> X11CaptureOverlayFactory::beginRegionSelection(
    const RegionCaptureOptions& options,
    std::function<void(const RegionCaptureResult&)> completion) {
    auto* window = new RegionCaptureWindow(provider_, windowList_, options, std::move(completion));
    auto overlay = std::make_unique<WidgetOverlay<RegionCaptureWindow>>(window);
    window->beginCapture();
    return overlay;
}

std::unique_ptr<CaptureOverlay> X11CaptureOverlayFactory::beginWindowPick(
    std::function<void(const WindowCaptureResult&)> completion) {
    auto* window = new WindowPickerWindow(provider_, windowList_, std::move(completion));
    auto overlay = std::make_unique<WidgetOverlay<WindowPickerWindow>>(window);
    window->showPicker();
    return overlay;
}

} // namespace lumadex
