#pragma once

#include <QRect>
#include <QRectF>
#include <QRegion>

namespace lumadex {

// The marching-ants frame of a scrolling capture without its window: where it lies and how it
// animates. The frame's window covers the region grown by 5 points, but only the ring outside
// the region is part of it: X11 grabs every window on the screen, so nothing of the frame may
// lie over the region (a tint there would be stitched into the image).
class ScrollingRegionOverlayModel {
public:
    static constexpr double inset = 5;
    static constexpr double borderWidth = 3;
    static constexpr double dashLength = 8;
    static constexpr double gapLength = 4;
    static constexpr double phaseStep = 0.5;
    static constexpr int ticksPerSecond = 60;
    static constexpr double flashFade = 0.05;
    static constexpr double cornerArm = 20;
    static constexpr double cornerWidth = 4;

    // `captureRegion`: window-list coordinates (points).
    explicit ScrollingRegionOverlayModel(const QRectF& captureRegion);

    // The window's frame: the region grown by 5 points on every side.
    QRectF panelFrame() const;
    // The window on screen: the frame enclosed in whole pixels.
    QRect windowGeometry() const;
    // The region in the window's own coordinates (5 points inside each edge of the frame).
    QRectF regionRect() const;
    // The dashed line's centre: the region grown by half the line width, so the 3-point line
    // lies just outside the region.
    QRectF borderRect() const;
    // What the window shows and where: the window's rectangle without the region, in whole
    // pixels of the window (the region's edges rounded outwards, so no pixel of it stays).
    QRegion visibleShape() const;

    double dashPhase() const { return dashPhase_; }
    bool isFlashing() const { return isFlashing_; }
    double flashAlpha() const { return flashAlpha_; }

    // One frame was accepted: a flash at full strength, also over one that is fading.
    void startFlash();
    // One of the 60 steps a second: the dashes move by half a point, wrapping after one dash and
    // one gap; a flash fades by 0.05.
    void tick();

private:
    QRectF captureRegion_;
    double dashPhase_ = 0;
    bool isFlashing_ = false;
    double flashAlpha_ = 0;
};

} // namespace lumadex
