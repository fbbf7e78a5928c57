#include "capture/CaptureOverlayFactory.h"

#include "capture/overlay/RegionCaptureWindow.h"
#include "capture/overlay/WindowPickerWindow.h"

#include <QPointer>

namespace lumadex {

namespace {

// A selection widget as the service holds it. Closing it hides it and, unless the factory keeps
// the window for the next capture, schedules its deletion, so that the service may close it from
// inside the widget's own completion.
class WidgetOverlay final : public CaptureOverlay {
public:
    enum class Afterwards { deleted, kept };
    WidgetOverlay(QWidget* window, Afterwards afterwards)
        : window_(window), afterwards_(afterwards) {}
    ~WidgetOverlay() override { close(); }

    void close() override {
        if (!window_) {
            return;
        }
        window_->close();
        if (afterwards_ == Afterwards::deleted) {
            window_->deleteLater();
        }
        window_.clear();
    }
    bool isOnScreen() const override { return window_ && window_->isVisible(); }

private:
    QPointer<QWidget> window_;
    Afterwards afterwards_;
};

} // namespace

X11CaptureOverlayFactory::X11CaptureOverlayFactory(std::shared_ptr<ScreenSnapshotProvider> provider,
                                                   WindowListProvider windowList)
    : provider_(std::move(provider)), windowList_(std::move(windowList)) {}

X11CaptureOverlayFactory::~X11CaptureOverlayFactory() {
    if (regionWindow_) {
        regionWindow_->deleteLater();
    }
}

std::unique_ptr<CaptureOverlay> X11CaptureOverlayFactory::beginRegionSelection(
    const RegionCaptureOptions& options,
    std::function<void(const RegionCaptureResult&)> completion) {
    // One window serves every capture: shown again, it keeps its native window and backing store,
    // and its first frame comes sooner. Only a selection begun while the kept one is still open
    // gets a window of its own.
    RegionCaptureWindow* window = nullptr;
    auto afterwards = WidgetOverlay::Afterwards::kept;
    if (!regionWindow_) {
        regionWindow_ =
            new RegionCaptureWindow(provider_, windowList_, options, std::move(completion));
        window = regionWindow_;
    } else if (regionWindow_->isClosed()) {
        regionWindow_->prepareCapture(options, std::move(completion));
        window = regionWindow_;
    } else {
        window = new RegionCaptureWindow(provider_, windowList_, options, std::move(completion));
        afterwards = WidgetOverlay::Afterwards::deleted;
    }
    auto overlay = std::make_unique<WidgetOverlay>(window, afterwards);
    window->beginCapture();
    return overlay;
}

std::unique_ptr<CaptureOverlay> X11CaptureOverlayFactory::beginWindowPick(
    std::function<void(const WindowCaptureResult&)> completion) {
    auto* window = new WindowPickerWindow(provider_, windowList_, std::move(completion));
    auto overlay = std::make_unique<WidgetOverlay>(window, WidgetOverlay::Afterwards::deleted);
    window->showPicker();
    return overlay;
}

} // namespace lumadex
