// The scroll position indicator's track and thumb, and that it draws nothing when all fits.
#include "editor/window/ScrollPositionIndicator.h"

#include <QImage>
#include <gtest/gtest.h>

namespace lumadex {
namespace {

TEST(ScrollPositionIndicatorTest, ThumbLengthAndPlaceFollowTheScroll) {
    struct Case {
        const char* name;
        double content, visible, offset, height;
        double thumbTop, thumbHeight;
    };
    const Case cases[] = {
        {"half way", 1000, 200, 400, 200, 80.4, 39.2},
        {"at the top", 1000, 200, 0, 200, 2, 39.2},
        {"pulled past the top", 1000, 200, -50, 200, 2, 39.2},
        {"pushed past the bottom", 1000, 200, 5000, 200, 2 + 196 - 39.2, 39.2},
        {"an offset that is not a number", 1000, 200, std::nan(""), 200, 2, 39.2},
        {"long content keeps 20", 100000, 200, 0, 200, 2, 20},
    };
    for (const Case& c : cases) {
        ScrollIndicatorMetrics metrics;
        metrics.contentHeight = c.content;
        metrics.visibleHeight = c.visible;
        metrics.scrollOffset = c.offset;
        const auto bars = scrollIndicatorBars(metrics, c.height);
        ASSERT_TRUE(bars) << c.name;
        EXPECT_NEAR(bars->thumb.top(), c.thumbTop, 1e-9) << c.name;
        EXPECT_NEAR(bars->thumb.height(), c.thumbHeight, 1e-9) << c.name;
        EXPECT_EQ(bars->thumb.width(), 3) << c.name;
        EXPECT_EQ(bars->track, QRectF(0, 2, 3, c.height - 4)) << c.name;
    }
}

TEST(ScrollPositionIndicatorTest, FittingContentOrNothingVisibleDrawsNothing) {
    struct Case {
        double content, visible;
    };
    for (const Case c : {Case{200, 200}, Case{100, 200}, Case{1000, 0}}) {
        ScrollIndicatorMetrics metrics;
        metrics.contentHeight = c.content;
        metrics.visibleHeight = c.visible;
        EXPECT_FALSE(scrollIndicatorBars(metrics, 200)) << c.content << " in " << c.visible;
    }

    ScrollPositionIndicator indicator;
    indicator.resize(3, 200);
    EXPECT_EQ(indicator.width(), 3);
    const auto paintedPixels = [&] {
        QImage image(indicator.size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        indicator.render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
        int painted = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                painted += qAlpha(image.pixel(x, y)) > 0 ? 1 : 0;
            }
        }
        return painted;
    };
    indicator.setScrollValues(200, 200, 0);
    EXPECT_EQ(paintedPixels(), 0);
    indicator.setScrollValues(1000, 200, 400);
    EXPECT_GT(paintedPixels(), 0);
}

} // namespace
} // namespace lumadex
