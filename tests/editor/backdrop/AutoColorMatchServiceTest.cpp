#include "editor/backdrop/AutoColorMatchService.h"

#include <QPainter>
#include <gtest/gtest.h>

#include <numeric>

using namespace lumadex;

namespace {

// Vertical bands of colours, each as wide as its share of `width`.
QImage bands(QSize size, const std::vector<std::pair<QColor, int>>& widths) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    int x = 0;
    for (const auto& [color, width] : widths) {
        painter.fillRect(QRect(x, 0, width, size.height()), color);
        x += width;
    }
    return image;
}

QImage plain(QSize size, QColor color) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(color);
    return image;
}

int sampleCount(const QImage& image) {
    const auto buckets = AutoColorMatchService::colorBuckets(image);
    return std::accumulate(buckets.begin(), buckets.end(), 0,
                           [](int sum, const auto& bucket) { return sum + bucket.count; });
}

} // namespace

// The sample grid: squashed to at most 100 x 100, every side / 20 pixels.
TEST(AutoColorMatchService, TheSampleGridIsBoundWhateverTheImageSize) {
    const struct {
        QSize size;
        int samples;
    } cases[] = {
        {{1920, 1080}, 400}, // 100 x 100, every 5th
        {{30, 500}, 900},    // 30 x 30, every pixel
        {{39, 39}, 1521},    // the most samples
        {{45, 300}, 529},    // 45 x 45 every 2nd: 23 x 23
        {{10, 10}, 100},     {{1, 1}, 1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(sampleCount(plain(c.size, Qt::red)), c.samples)
            << c.size.width() << "x" << c.size.height();
    }
}

TEST(AutoColorMatchService, TheMajorityColourComesFirstAndTiesKeepFirstSeenOrder) {
    AutoColorMatchService service;
    // Blue covers 70 % of the width: it wins although red comes first in sampling order.
    const QImage blocks = bands({400, 200}, {{Qt::red, 120}, {Qt::blue, 280}});
    const auto colors = service.extractDominantColors(blocks, 2);
    ASSERT_EQ(colors.size(), 2u);
    EXPECT_EQ(colors[0], (CodableColor{0, 0, 1, 1}));
    EXPECT_EQ(colors[1], (CodableColor{1, 0, 0, 1}));

    // Equal halves: the column-by-column sampling meets green first, every time.
    const QImage halves = bands({400, 200}, {{Qt::green, 200}, {Qt::yellow, 200}});
    for (int run = 0; run < 3; ++run) {
        const auto tie = AutoColorMatchService::colorBuckets(halves);
        ASSERT_GE(tie.size(), 2u);
        EXPECT_EQ(tie[0].color, (CodableColor{0, 1, 0, 1}));
        EXPECT_EQ(tie[1].color, (CodableColor{1, 1, 0, 1}));
    }
}

TEST(AutoColorMatchService, CountsAndImagesWithoutPixels) {
    AutoColorMatchService service;
    const QImage one = plain({50, 50}, Qt::white);
    EXPECT_EQ(service.extractDominantColors(one, 3).size(), 1u) << "one bucket, asked for 3";
    EXPECT_TRUE(service.extractDominantColors(one, 0).empty());
    EXPECT_EQ(service.extractDominantColors(QImage(), 1),
              std::vector<CodableColor>{AutoColorMatchService::systemGray});
    // Pure white lands in bucket 8,8,8 and keeps its own colour.
    EXPECT_EQ(service.extractDominantColors(one, 1)[0], (CodableColor{1, 1, 1, 1}));
}

TEST(AutoColorMatchService, SofteningMutesEveryChannelAndDropsAlpha) {
    const struct {
        CodableColor in;
        CodableColor out;
    } cases[] = {
        {{1, 1, 1, 1}, {0.85, 0.85, 0.85, 1}},
        {{0, 0, 0, 0.2}, {0.15, 0.15, 0.15, 1}},
        {{0.5, 0.5, 0.5, 1}, {0.5, 0.5, 0.5, 1}},
    };
    for (const auto& c : cases) {
        const CodableColor soft = AutoColorMatchService::softenColor(c.in);
        EXPECT_NEAR(soft.red, c.out.red, 1e-12);
        EXPECT_NEAR(soft.green, c.out.green, 1e-12);
        EXPECT_NEAR(soft.blue, c.out.blue, 1e-12);
        EXPECT_EQ(soft.alpha, 1);
    }
}
