// The automatic scroller with a recording scroll service and stills of our own making.
#include "ScrollingDoubles.h"

#include <QObject>
#include <gtest/gtest.h>

namespace lumadex::test {
namespace {

const AutoScrollConfig quick{0.52, 0.05, 0.01, 0.98, 100, 0.0};

QImage filled(int w, int h, QColor colour) {
    QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
    image.fill(colour);
    return image;
}

TEST(AutoScroller, ChunkDeltas) {
    struct Case {
        int amount;
        int chunks;
        std::vector<int> deltas;
    };
    const Case cases[] = {
        {10, 4, {3, 3, 2, 2}}, {5, 4, {2, 1, 1, 1}}, {3, 4, {1, 1, 1}},
        {0, 4, {1}},           {-7, 4, {1}},         {312, 20, std::vector<int>(8, 39)},
        {7, 0, {7}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(AutoScroller::chunkDeltas(c.amount, c.chunks), c.deltas) << c.amount;
    }
}

TEST(AutoScroller, FrameSimilarity) {
    const QImage grey = filled(300, 200, QColor(128, 128, 128));
    EXPECT_DOUBLE_EQ(AutoScroller::frameSimilarity(grey, grey), 1.0);
    EXPECT_DOUBLE_EQ(
        AutoScroller::frameSimilarity(filled(30, 20, Qt::black), filled(30, 20, Qt::white)), 0.0);
    EXPECT_EQ(AutoScroller::frameSimilarity(grey, filled(300, 201, Qt::gray)), 0.0);
    EXPECT_EQ(AutoScroller::frameSimilarity(QImage(), QImage()), 0.0);
    // A 1 % change of shade stays above the 0.98 threshold; a 4 % change does not.
    EXPECT_GE(AutoScroller::frameSimilarity(grey, filled(300, 200, QColor(130, 130, 130))), 0.98);
    EXPECT_LT(AutoScroller::frameSimilarity(grey, filled(300, 200, QColor(138, 138, 138))), 0.98);
}

class AutoScrollerRun : public testing::Test {
protected:
    std::shared_ptr<FakeScroll> scroll = std::make_shared<FakeScroll>();
    std::shared_ptr<FakeStills> stills = std::make_shared<FakeStills>();
    AutoScroller scroller{quick, scroll, stills};
    QObject context;
};

TEST_F(AutoScrollerRun, ScrollsInChunksAndStopsWhenCancelled) {
    bool done = false;
    scroller.scrollDown(10, {0, 0, 100, 100}, 4, {&context, {}}, [&] { done = true; });
    ASSERT_TRUE(spinUntil([&] { return done; }));
    EXPECT_EQ(scroll->chunks, (std::vector<int>{3, 3, 2, 2}));

    scroll->chunks.clear();
    done = false;
    scroller.scrollDown(10, {0, 0, 100, 100}, 4,
                        {&context, [&] { return scroll->chunks.size() >= 2; }},
                        [&] { done = true; });
    ASSERT_TRUE(spinUntil([&] { return done; }));
    EXPECT_EQ(scroll->chunks.size(), 2u);
}

TEST_F(AutoScrollerRun, ARegionWithoutAreaPostsNothing) {
    bool done = false;
    scroller.scrollDown(10, {0, 0, 0, 100}, 4, {&context, {}}, [&] { done = true; });
    ASSERT_TRUE(spinUntil([&] { return done; }));
    EXPECT_TRUE(scroll->chunks.empty());
}

TEST_F(AutoScrollerRun, WaitForStableContent) {
    std::optional<std::optional<QImage>> result;
    const auto keep = [&](std::optional<QImage> image) { result = std::move(image); };
    scroller.waitForStableContent({0, 0, 40, 30}, {&context, {}}, keep);
    ASSERT_TRUE(spinUntil([&] { return result.has_value(); }));
    ASSERT_TRUE(result->has_value());
    EXPECT_EQ((*result)->size(), QSize(40, 30));
    EXPECT_EQ(stills->taken, 2); // two alike stills in a row

    result.reset();
    stills->fail = true;
    scroller.waitForStableContent({0, 0, 40, 30}, {&context, {}}, keep);
    ASSERT_TRUE(spinUntil([&] { return result.has_value(); }));
    EXPECT_FALSE(result->has_value());
}

TEST_F(AutoScrollerRun, DeletingTheContextStopsItsTimers) {
    bool done = false;
    auto* owner = new QObject;
    scroller.scrollDown(10, {0, 0, 100, 100}, 4, {owner, {}}, [&] { done = true; });
    delete owner;
    spinFor(100);
    EXPECT_FALSE(done);
    EXPECT_EQ(scroll->chunks.size(), 1u);
}

} // namespace
} // namespace lumadex::test
