#include "capture/ScreenSnapshotProvider.h"
#include "FakePlatform.h"

#include <gtest/gtest.h>

using namespace lumadex;
using test::display;

namespace {

class ScreenSnapshotProviderTest : public ::testing::Test {
protected:
    std::shared_ptr<test::FakeGrabber> grabber = std::make_shared<test::FakeGrabber>();
    std::shared_ptr<test::FakeDisplayLayout> layout = std::make_shared<test::FakeDisplayLayout>();
    ScreenSnapshotProvider provider{grabber, layout};
    void SetUp() override {
        layout->list = {display(1, QRect(0, 0, 1280, 800), 1.0, true),
                        display(2, QRect(1280, 0, 2560, 1600), 2.0)};
    }
};

} // namespace

TEST_F(ScreenSnapshotProviderTest, RegionIsStandardisedWidenedAndScaled) {
    struct Case {
        QRectF points;
        QRect pixels;
        double ratio;
    } cases[] = {
        {QRectF(10.5, 10, 20, 10), QRect(10, 10, 21, 10), 1.0},
        {QRectF(110, 60, -100, -50), QRect(10, 10, 100, 50), 1.0},
        {QRectF(1290, 10, 100, 50), QRect(1300, 20, 200, 100), 2.0},
    };
    for (const Case& c : cases) {
        auto image = provider.captureRegion(c.points);
        ASSERT_TRUE(image.has_value());
        EXPECT_EQ(grabber->lastArea, c.pixels);
        EXPECT_EQ(image->devicePixelRatio(), c.ratio);
        EXPECT_EQ(image->size(), c.pixels.size());
    }
}

TEST_F(ScreenSnapshotProviderTest, EmptyRegionIsInvalidWithoutAGrab) {
    auto image = provider.captureRegion(QRectF(10, 10, 0, 30));
    ASSERT_FALSE(image.has_value());
    EXPECT_EQ(image.error().message(), QStringLiteral("Invalid region selected"));
    EXPECT_FALSE(grabber->lastArea.has_value());
}

TEST_F(ScreenSnapshotProviderTest, GrabFailuresAreScreenSnapshotErrors) {
    grabber->failWith = ScreenGrabError::serverRefused;
    EXPECT_EQ(provider.captureRegion(QRectF(0, 0, 10, 10)).error().message(),
              QStringLiteral("System error: Failed to capture screen region"));
    EXPECT_EQ(provider.captureDisplay(layout->list[0]).error().message(),
              QStringLiteral("System error: Failed to capture display"));
    grabber->failWith = ScreenGrabError::windowNotFound;
    EXPECT_EQ(provider.captureWindow(WindowInfo{42, "", "", {}, true}, 1.0).error().kind(),
              CaptureError::Kind::windowNotFound);
}

TEST_F(ScreenSnapshotProviderTest, DisplayCaptureCoversTheDisplayAtItsScale) {
    auto image = provider.captureDisplay(layout->list[1]);
    ASSERT_TRUE(image.has_value());
    EXPECT_EQ(grabber->lastArea, QRect(1280, 0, 2560, 1600));
    EXPECT_EQ(image->deviceIndependentSize(), QSizeF(1280, 800));
}

TEST_F(ScreenSnapshotProviderTest, ScaleUnderARectangle) {
    EXPECT_EQ(provider.displayInfo(QRectF(1300, 10, 20, 20)), 2.0);
    EXPECT_EQ(provider.displayInfo(QRectF(10, 10, 20, 20)), 1.0);
    EXPECT_EQ(provider.displayInfo(QRectF(-500, -500, 20, 20)), 1.0); // the main display's
    layout->list.clear();
    EXPECT_EQ(provider.displayInfo(QRectF(10, 10, 20, 20)), 2.0);
    EXPECT_EQ(provider.displayID(nullptr), 0u);
}
