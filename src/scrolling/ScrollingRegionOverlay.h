#pragma once

#include "scrolling/ScrollingRegionOverlayModel.h"

#include <QTimer>
#include <QWidget>

namespace lumadex {

// The frame around the region of a running scrolling capture: a frameless window that never
// takes focus or mouse input (clicks and the wheel reach the window being scrolled) and whose
// visible shape is only the ring outside the region. A dashed blue border crawls around the
// region with white corner marks; an accepted frame brightens the ring for a third of a second.
class ScrollingRegionOverlay final : public QWidget {
    Q_OBJECT

public:
    // `captureRegion`: window-list coordinates (points).
    explicit ScrollingRegionOverlay(const QRectF& captureRegion);
    ~ScrollingRegionOverlay() override;

    // Shows the frame without activating the program and starts the animation.
    void showAnimated();
    // A flash at full strength that fades by itself.
    void flash();
    // Stops the animation and closes the window.
    void stopAndClose();

    const ScrollingRegionOverlayModel& model() const { return model_; }
    bool isAnimating() const { return timer_.isActive(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void tick();

    ScrollingRegionOverlayModel model_;
    QTimer timer_;
};

} // namespace lumadex
