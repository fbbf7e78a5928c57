// Pixel amounts into wheel clicks: the remainder carries over and the pixels per click follow
// the measured shifts within their bounds.
#include "platform/SyntheticScrollService.h"

#include <gtest/gtest.h>

namespace lumadex {
namespace {

TEST(WheelClickEstimator, CarriesTheRemainderToTheNextAmount) {
    WheelClickEstimator estimator; // 40 px per click
    std::vector<int> clicks;
    for (int pixels : {78, 78, 78, 78}) {
        clicks.push_back(estimator.clicksFor(pixels));
    }
    EXPECT_EQ(clicks, (std::vector<int>{1, 2, 2, 2})); // 312 px: 7 clicks, 32 px carried
    EXPECT_EQ(estimator.stepClicks(), 7);
    EXPECT_EQ(estimator.clicksFor(8), 1);
    EXPECT_EQ(estimator.clicksFor(-5), 0);
}

TEST(WheelClickEstimator, CalibratesFromTheMeasuredShiftWithinBounds) {
    struct Case {
        double measured;
        double pixelsPerClick;
    };
    for (const Case& c : {Case{525, 75}, Case{7, 10}, Case{7000, 400}, Case{0, 40}}) {
        WheelClickEstimator estimator;
        estimator.clicksFor(312); // 7 clicks
        estimator.calibrate(c.measured);
        EXPECT_DOUBLE_EQ(estimator.pixelsPerClick(), c.pixelsPerClick) << c.measured;
    }
    WheelClickEstimator idle;
    idle.beginStep();
    idle.calibrate(500); // no click was posted: nothing to learn from
    EXPECT_DOUBLE_EQ(idle.pixelsPerClick(), 40);
}

} // namespace
} // namespace lumadex
