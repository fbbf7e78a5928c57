#pragma once

#include <QPointF>

namespace lumadex {

// Scrolls whatever lies under a point of the screen with synthetic wheel input, as if the user
// turned the wheel there. Amounts are in pixel scroll units (points); the display server only
// knows whole wheel clicks, so an implementation turns pixels into clicks and learns how far
// one click moves the content from the shifts it is told about. GUI thread only.
class SyntheticScrollService {
public:
    virtual ~SyntheticScrollService() = default;

    // Whether synthetic input can be posted at all: without it automatic scrolling is refused.
    virtual bool isAvailable() = 0;
    // Scrolls the content under `point` (window-list coordinates, points) down by about
    // `pixels`. The first call of a run remembers where the pointer was.
    virtual void scrollDown(const QPointF& point, int pixels) = 0;
    // A step begins: the clicks posted from here on are the ones the next measured shift
    // is divided by.
    virtual void beginStep() = 0;
    // How far the content actually moved during the step, in points.
    virtual void reportMeasuredShift(double pixels) = 0;
    // The run is over: the pointer goes back to where it was before the first scroll.
    virtual void endScrolling() = 0;
};

// Turns pixel amounts into whole wheel clicks: the part of an amount that makes no whole click
// is carried to the next amount. The pixels per click start at 40 and follow the measured shift
// over the clicks posted, kept within 10 to 400.
class WheelClickEstimator {
public:
    static constexpr double initialPixelsPerClick = 40;
    static constexpr double minimumPixelsPerClick = 10;
    static constexpr double maximumPixelsPerClick = 400;

    // The clicks to post for this amount, counted for the step.
    int clicksFor(int pixels);
    void beginStep() { stepClicks_ = 0; }
    // Ignored when no click was posted in the step or nothing moved.
    void calibrate(double measuredPixels);
    // Forgets the carried remainder (a new run starts at a new place); keeps the calibration.
    void resetRemainder() { remainder_ = 0; }

    double pixelsPerClick() const { return pixelsPerClick_; }
    int stepClicks() const { return stepClicks_; }

private:
    double pixelsPerClick_ = initialPixelsPerClick;
    double remainder_ = 0;
    int stepClicks_ = 0;
};

} // namespace lumadex
