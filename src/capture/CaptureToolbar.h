#pragma once

#include "capture/CaptureToolbarHooks.h"
#include "capture/CaptureToolbarView.h"
#include "editor/annotation-editing/AnnotationTool.h"

#include <QPointer>
#include <QRectF>
#include <QSizeF>
#include <memory>

namespace lumadex {

// The capture toolbar of an adjustable selection: builds the bar over the overlay's annotation
// view model, places it beside the selection, and turns its events into the overlay's result.
// A tool chosen on the bar ends the capture for editing with that tool as the editor's first:
// tool changes are followed one event-loop turn after the view model publishes them, the
// current tool (select, ignored) included. Removing the bar stops following at once, so each
// bar event reports at most once.
class CaptureToolbar : public CaptureToolbarHooks {
public:
    CaptureToolbar() = default;
    ~CaptureToolbar() override;

    void install(RegionCaptureOverlayView& overlay) override;
    void position(RegionCaptureOverlayView& overlay) override;
    void teardown(RegionCaptureOverlayView& overlay) override;
    QWidget* toolbarHost() const override;

    CaptureToolbarView* view() const { return host_; }

    // Where a bar of `size` goes in a view of `viewSize`: centred 10 points below the
    // selection, above it when there is no room below, kept 4 points inside the view.
    static QRectF placement(const QRectF& selection, const QSizeF& size, const QSizeF& viewSize);

private:
    void observeToolSelection(RegionCaptureOverlayView& overlay);
    static void handleToolChange(RegionCaptureOverlayView& overlay, AnnotationTool tool);

    QPointer<CaptureToolbarView> host_;
    // Shared with every pending tool delivery; false once the bar is removed.
    std::shared_ptr<bool> following_;
    QMetaObject::Connection toolConnection_;
};

} // namespace lumadex
