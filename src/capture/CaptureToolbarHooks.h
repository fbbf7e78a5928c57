#pragma once

class QWidget;

namespace lumadex {

class RegionCaptureOverlayView;

// What confirmation mode adds around a released selection: the capture toolbar beside it, whose
// actions report the result. The toolbar is built elsewhere; without hooks the overlay shows no
// toolbar.
class CaptureToolbarHooks {
public:
    virtual ~CaptureToolbarHooks() = default;
    // The selection has just become adjustable: show the toolbar and follow its tool choice.
    virtual void install(RegionCaptureOverlayView& overlay) = 0;
    // The selection moved or changed size: place the toolbar beside it again.
    virtual void position(RegionCaptureOverlayView& overlay) = 0;
    // A new selection starts: remove the toolbar and anything drawn with it.
    virtual void teardown(RegionCaptureOverlayView& overlay) = 0;
    // The toolbar's widget while shown; presses inside it are its own.
    virtual QWidget* toolbarHost() const = 0;
};

} // namespace lumadex
