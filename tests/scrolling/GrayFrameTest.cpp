// Grey frames from frame images, and the mean difference of two grey frames.
#include "scrolling/estimation/GrayFrame.h"
#include "GrayFrames.h"

#include <QImage>
#include <gtest/gtest.h>

namespace lumadex::motionEstimation {
namespace {

QImage filled(int width, int height, QRgb colour,
              QImage::Format format = QImage::Format_ARGB32_Premultiplied) {
    QImage image(width, height, format);
    image.fill(colour);
    return image;
}

TEST(GrayFrameMaker, KeepsNarrowFramesAndShrinksWideOnesToTheAnalysisWidth) {
    struct Case {
        int width, height, maximum;
        int grayWidth, grayHeight;
    };
    for (const Case& c : std::vector<Case>{{1, 1, 840, 1, 1},
                                           {800, 600, 840, 800, 600},
                                           {1680, 1050, 840, 840, 525},
                                           {2520, 1001, 840, 840, 334}, // 333.67 rounds up
                                           {1681, 1, 840, 840, 1},      // never below one row
                                           {300, 200, 0, 1, 1}}) {      // a cap below 1 is 1
        GrayFrameMaker maker;
        GrayFrame frame;
        ASSERT_TRUE(maker.make(filled(c.width, c.height, 0xff808080), c.maximum, frame));
        EXPECT_EQ(frame.width, c.grayWidth) << c.width << " x " << c.height;
        EXPECT_EQ(frame.height, c.grayHeight) << c.width << " x " << c.height;
        EXPECT_EQ(frame.pixels.size(), std::size_t(c.grayWidth) * c.grayHeight);
        EXPECT_DOUBLE_EQ(frame.sourceScaleX, double(c.width) / c.grayWidth);
        EXPECT_DOUBLE_EQ(frame.sourceScaleY, double(c.height) / c.grayHeight);
    }
    GrayFrame frame;
    EXPECT_FALSE(GrayFrameMaker().make(QImage(), 840, frame));
}

TEST(GrayFrameMaker, GreyIsTheLumaOfTheColourOverBlack) {
    struct Case {
        QRgb colour;
        QImage::Format format;
        int grey;
    };
    for (const Case& c : std::vector<Case>{
             {0xffffffff, QImage::Format_ARGB32_Premultiplied, 255},
             {0xff000000, QImage::Format_ARGB32_Premultiplied, 0},
             {0xffff0000, QImage::Format_ARGB32_Premultiplied, 77},
             {0xff00ff00, QImage::Format_ARGB32_Premultiplied, 149},
             {0xff0000ff, QImage::Format_ARGB32_Premultiplied, 29},
             {0xff00ff00, QImage::Format_RGB32, 149},
             {0xff00ff00, QImage::Format_RGB888, 149},
             // Half-transparent white: premultiplied, it shows as mid grey over black.
             {0x80808080, QImage::Format_ARGB32_Premultiplied, 128},
             {0x80ffffff, QImage::Format_ARGB32, 128}}) {
        GrayFrame frame;
        ASSERT_TRUE(GrayFrameMaker().make(filled(4, 3, c.colour, c.format), 840, frame));
        EXPECT_EQ(int(frame.pixels[5]), c.grey) << std::hex << c.colour << " format " << c.format;
    }
}

TEST(GrayFrameMaker, ShrinkingAveragesTheCoveredPixels) {
    // Columns alternate black and white, rows alternate full and half brightness: at half
    // width each analysis pixel averages a black and a white pixel; rows stay apart.
    QImage stripes(8, 2, QImage::Format_ARGB32_Premultiplied);
    for (int x = 0; x < 8; ++x) {
        stripes.setPixel(x, 0, x % 2 ? 0xffffffff : 0xff000000);
        stripes.setPixel(x, 1, x % 2 ? 0xff808080 : 0xff000000);
    }
    GrayFrameMaker maker;
    GrayFrame frame;
    ASSERT_TRUE(maker.make(stripes, 4, frame));
    ASSERT_EQ(frame.height, 1);
    // (255 + 0 + 128 + 0) / 4
    EXPECT_EQ(frame.pixels, std::vector<std::uint8_t>(4, 96));
    // The maker and the frame are reused for a frame of another size.
    ASSERT_TRUE(maker.make(filled(3, 2, 0xffffffff), 4, frame));
    EXPECT_EQ(frame.pixels, std::vector<std::uint8_t>(6, 255));
}

TEST(MeanAbsoluteDifference, ComparesPreviousRowPlusOffsetWithCurrentRow) {
    const GrayFrame rows = testing::grayFrame(100, 60, [](int, int y) { return 3 * y; });
    const GrayFrame brighter = testing::grayFrame(100, 60, [](int, int y) { return 3 * y + 20; });
    EXPECT_EQ(meanAbsoluteDifference(rows, rows, 0, 64), 0);
    EXPECT_EQ(meanAbsoluteDifference(rows, brighter, 0, 64), 20);
    // Scrolled by 10 rows: previous row r + 10 equals current row r of `scrolled`.
    const GrayFrame scrolled = testing::grayFrame(100, 60, [](int, int y) { return 3 * (y + 10); });
    EXPECT_EQ(meanAbsoluteDifference(rows, scrolled, 10, 64), 0);
    EXPECT_EQ(meanAbsoluteDifference(rows, scrolled, 0, 64), 30);
    EXPECT_EQ(meanAbsoluteDifference(rows, rows, 60, 64), 255);
    EXPECT_EQ(meanAbsoluteDifference(rows, rows, 200, 64), 255);
}

} // namespace
} // namespace lumadex::motionEstimation
