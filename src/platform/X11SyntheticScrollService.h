#pragma once

#include "platform/SyntheticScrollService.h"

#include <QPoint>
#include <memory>
#include <optional>

namespace lumadex {

class DisplayLayoutProtocol;
class X11Connection;

// Wheel clicks through the XTest extension: the pointer is warped to the point, button 5 (wheel
// down) is pressed and released once per click, and the pointer goes back where it was when the
// run ends. Points are turned into root-window pixels through the display under them.
class X11SyntheticScrollService final : public SyntheticScrollService {
public:
    X11SyntheticScrollService(std::shared_ptr<X11Connection> connection,
                              std::shared_ptr<const DisplayLayoutProtocol> layout);
    ~X11SyntheticScrollService() override;

    bool isAvailable() override;
    void scrollDown(const QPointF& point, int pixels) override;
    void beginStep() override { estimator_.beginStep(); }
    void reportMeasuredShift(double pixels) override { estimator_.calibrate(pixels); }
    void endScrolling() override;

    double pixelsPerClick() const { return estimator_.pixelsPerClick(); }

private:
    QPoint rootPixel(const QPointF& point) const;
    std::optional<QPoint> pointerPosition() const;
    void warpPointer(const QPoint& pixel);

    std::shared_ptr<X11Connection> connection_;
    std::shared_ptr<const DisplayLayoutProtocol> layout_;
    WheelClickEstimator estimator_;
    std::optional<QPoint> pointerBeforeRun_;
};

} // namespace lumadex
