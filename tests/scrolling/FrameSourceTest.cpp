// The screen frame source over an in-memory grabber: where a region lands in pixels, numbered
// and throttled frames, the end of the stream when grabs fail, and starts and stops that race.
#include "ScrollingDoubles.h"
#include "scrolling/ScrollingFrameSource.h"

#include <gtest/gtest.h>
#include <mutex>

namespace lumadex::test {
namespace {

// Answers every grab with a new image of the rectangle's size; fails when told to. Called on
// the stream's thread.
struct MemoryGrabber final : ScreenGrabberProtocol {
    std::mutex mutex;
    std::vector<QRect> grabs;
    bool failing = false;

    std::expected<QImage, ScreenGrabError> grabArea(const QRect& pixels) override {
        std::lock_guard lock(mutex);
        grabs.push_back(pixels);
        if (failing) {
            return std::unexpected(ScreenGrabError::serverRefused);
        }
        QImage image(pixels.size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(QColor(int(grabs.size() % 256), 0, 0));
        return image;
    }
    std::expected<QImage, ScreenGrabError> grabWindow(uint64_t) override {
        return std::unexpected(ScreenGrabError::windowNotFound);
    }
    bool answersGrab() override { return true; }
    std::size_t count() {
        std::lock_guard lock(mutex);
        return grabs.size();
    }
};

struct FixedLayout final : DisplayLayoutProtocol {
    std::vector<ScreenDisplay> list;
    std::vector<ScreenDisplay> displays() const override { return list; }
};

ScreenDisplay display(QRect pixels, QRectF points, double scale) {
    return {1, "DP-1", pixels, points, scale, true};
}

// Frames as the handler saw them, from the stream's thread.
struct Received {
    std::mutex mutex;
    std::vector<ScrollingSourceFrame> frames;
    std::vector<QString> errors;
    std::size_t frameCount() {
        std::lock_guard lock(mutex);
        return frames.size();
    }
};

std::expected<void, FrameSourceStartError>
await(QFuture<std::expected<void, FrameSourceStartError>> f) {
    f.waitForFinished();
    return f.result();
}

class FrameSourceTest : public ::testing::Test {
protected:
    std::shared_ptr<MemoryGrabber> grabber = std::make_shared<MemoryGrabber>();
    std::shared_ptr<FixedLayout> layout = std::make_shared<FixedLayout>();
    std::shared_ptr<Received> received = std::make_shared<Received>();
    std::unique_ptr<ScrollingFrameSource> source;

    void SetUp() override {
        layout->list = {display({0, 0, 1920, 1080}, {0, 0, 960, 540}, 2)};
        source = std::make_unique<ScrollingFrameSource>(grabber, layout, 30, 15);
        source->setFrameHandler([received = received](const ScrollingSourceFrame& frame) {
            std::lock_guard lock(received->mutex);
            received->frames.push_back(frame);
        });
        source->setErrorHandler([received = received](const QString& message) {
            std::lock_guard lock(received->mutex);
            received->errors.push_back(message);
        });
    }
};

TEST(FrameSourcePlacement, RegionsLandOnTheDisplayHoldingTheirCentre) {
    const std::vector<ScreenDisplay> displays{
        display({0, 0, 2880, 1800}, {0, 0, 1440, 900}, 2),
        display({2880, 0, 1000, 800}, {1440, 0, 1000, 800}, 1)};
    struct Case {
        QRectF region;
        std::optional<QRect> pixels;
    };
    for (const Case& c : {
             Case{{100, 50, 800, 600}, QRect(200, 100, 1600, 1200)},
             Case{{10, 10, 100.25, 20}, QRect(20, 20, 201, 40)},    // 200.5 rounds up
             Case{{1440, 0, 1000, 800}, QRect(2880, 0, 1000, 800)}, // the whole display
             Case{{1400, 10, 100, 100}, std::nullopt},              // spans two displays
             Case{{1500, 700, 100, 200}, std::nullopt},             // leaves the screen
             Case{{5000, 5000, 10, 10}, std::nullopt},              // on no display: the first
         }) {
        const auto placed = ScrollingFrameSource::place(c.region, displays);
        if (c.pixels) {
            ASSERT_TRUE(placed) << qPrintable(placed.error());
            EXPECT_EQ(placed->pixels, *c.pixels);
        } else {
            ASSERT_FALSE(placed);
            EXPECT_EQ(placed.error(),
                      "Manual scrolling capture region must stay within one display");
        }
    }
    EXPECT_EQ(ScrollingFrameSource::place({0, 0, 10, 10}, {}).error(),
              "No display available for scrolling capture");
    // A scale below 1 is raised to 1.
    EXPECT_EQ(ScrollingFrameSource::place({0, 0, 10, 10},
                                          {display({0, 0, 100, 100}, {0, 0, 200, 200}, 0.5)})
                  ->pixels,
              QRect(0, 0, 10, 10));
}

TEST_F(FrameSourceTest, FramesAreNumberedFromZeroAndComeAtMostFifteenASecond) {
    ASSERT_TRUE(await(source->start({100, 50, 200, 100})));
    ASSERT_TRUE(spinUntil([this] { return received->frameCount() >= 4; }));
    source->stop().waitForFinished();
    const std::size_t afterStop = received->frameCount();
    spinFor(150);
    EXPECT_EQ(received->frameCount(), afterStop);

    std::lock_guard lock(received->mutex);
    for (std::size_t i = 0; i < received->frames.size(); ++i) {
        const ScrollingSourceFrame& frame = received->frames[i];
        EXPECT_EQ(frame.metadata.sequenceNumber, std::int64_t(i));
        EXPECT_EQ(frame.image.size(), QSize(400, 200));
        EXPECT_EQ(frame.metadata.scaleFactor, 2);
        EXPECT_FALSE(frame.metadata.hasDirtyRectMetadata);
        EXPECT_TRUE(frame.metadata.dirtyRects.empty());
        EXPECT_FALSE(frame.metadata.contentRect);
        if (i > 0) {
            EXPECT_GE(frame.metadata.presentationTimeSeconds -
                          received->frames[i - 1].metadata.presentationTimeSeconds,
                      1.0 / 15 - 0.5 / 30);
        }
    }
    // Throttled before the grab: no grab is wasted on a frame that would be dropped.
    EXPECT_EQ(grabber->count(), received->frames.size());
    EXPECT_EQ(grabber->grabs.front(), QRect(200, 100, 400, 200));
}

TEST_F(FrameSourceTest, AStopDuringTheStartWinsAndTheSourceStaysStopped) {
    QFuture<std::expected<void, FrameSourceStartError>> starting = source->start({0, 0, 100, 100});
    source->stop().waitForFinished();
    const auto started = await(starting);
    ASSERT_FALSE(started);
    EXPECT_TRUE(started.error().cancelled);
    spinFor(150);
    EXPECT_EQ(grabber->count(), 0u);
    const auto again = await(source->start({0, 0, 100, 100}));
    ASSERT_FALSE(again);
    EXPECT_TRUE(again.error().cancelled);
}

TEST_F(FrameSourceTest, StartsThatCannotRunSayWhy) {
    QFuture<std::expected<void, FrameSourceStartError>> first = source->start({0, 0, 100, 100});
    const auto busy = await(source->start({0, 0, 100, 100}));
    ASSERT_FALSE(busy);
    EXPECT_TRUE(busy.error().cancelled);
    ASSERT_TRUE(await(first));
    source->stop().waitForFinished();

    ScrollingFrameSource outside(grabber, layout, 30, 15);
    const auto refused = await(outside.start({900, 0, 100, 100}));
    ASSERT_FALSE(refused);
    EXPECT_FALSE(refused.error().cancelled);
    EXPECT_EQ(refused.error().description,
              "Manual scrolling capture region must stay within one display");
    ASSERT_TRUE(await(outside.start({0, 0, 100, 100}))); // a refused start leaves it idle
}

TEST_F(FrameSourceTest, AFailedGrabEndsTheStreamWithItsMessageAndAllowsANewStart) {
    grabber->failing = true;
    ASSERT_TRUE(await(source->start({0, 0, 100, 100})));
    ASSERT_TRUE(spinUntil([this] {
        std::lock_guard lock(received->mutex);
        return !received->errors.empty();
    }));
    spinFor(150);
    {
        std::lock_guard lock(received->mutex);
        EXPECT_EQ(received->errors.size(), 1u);
        EXPECT_TRUE(received->frames.empty());
    }
    EXPECT_EQ(grabber->count(), 1u);
    grabber->failing = false;
    ASSERT_TRUE(await(source->start({0, 0, 100, 100})));
    ASSERT_TRUE(spinUntil([this] { return received->frameCount() >= 1; }));
    std::lock_guard lock(received->mutex);
    EXPECT_EQ(received->frames.front().metadata.sequenceNumber, 0);
}

} // namespace
} // namespace lumadex::test
