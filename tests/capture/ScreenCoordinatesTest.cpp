#include "capture/ScreenCoordinates.h"
#include "FakePlatform.h"

#include <gtest/gtest.h>

using namespace lumadex;
using test::display;

TEST(ScreenCoordinates, FlipConvertsBothWays) {
    EXPECT_EQ(flippedPoint(QPointF(10, 30), 800), QPointF(10, 770));
    EXPECT_EQ(flippedRect(QRectF(10, 30, 100, 50), 800), QRectF(10, 720, 100, 50));
    EXPECT_EQ(flippedRect(flippedRect(QRectF(10, 30, 100, 50), 800), 800), QRectF(10, 30, 100, 50));
}

TEST(ScreenCoordinates, PrimaryHeightIsThePrimaryDisplaysWhateverTheOrder) {
    const ScreenDisplay tall = display(1, QRect(0, 0, 1000, 1200), 1.0);
    const ScreenDisplay primary = display(2, QRect(1000, 0, 1600, 900), 2.0, true);
    EXPECT_EQ(primaryScreenHeight({tall, primary}), 450);
    EXPECT_EQ(primaryScreenHeight({primary, tall}), 450);
    EXPECT_EQ(primaryScreenHeight({tall}), 1200);
    EXPECT_EQ(primaryScreenHeight(std::vector<ScreenDisplay>{}), 0);
}

TEST(ScreenCoordinates, PointsAndPixelsOnAScaledDisplay) {
    const ScreenDisplay right = display(2, QRect(1000, 0, 1600, 900), 2.0);
    EXPECT_EQ(pixelRect(QRectF(1010, 5, 100, 50), right), QRect(1020, 10, 200, 100));
    EXPECT_EQ(pixelRect(QRectF(1000.25, 0.75, 10, 10), right), QRect(1001, 2, 20, 20));
    EXPECT_EQ(pointRect(QRect(1020, 10, 200, 100), right), QRectF(1010, 5, 100, 50));
}

TEST(ScreenCoordinates, IntegralRectEnclosesAndContainmentIsHalfOpen) {
    EXPECT_EQ(integralRect(QRectF(10.5, 3, 20, 4.2)), QRectF(10, 3, 21, 5));
    EXPECT_EQ(integralRect(QRectF(-0.5, -0.5, 1, 1)), QRectF(-1, -1, 2, 2));
    const QRectF r(0, 0, 10, 10);
    EXPECT_TRUE(containsPoint(r, QPointF(0, 0)));
    EXPECT_FALSE(containsPoint(r, QPointF(10, 5)));
    EXPECT_FALSE(containsPoint(r, QPointF(5, 10)));
}
