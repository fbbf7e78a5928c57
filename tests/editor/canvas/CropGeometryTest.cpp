// The crop overlay's rules as tables: resizing by each kind of handle with and without the
// ratio lock, the clamp, the move, the texts and where the labels and bars go.
#include "editor/canvas/CropGeometry.h"

#include "GeometryPrinters.h"
#include "QtPrinters.h"

#include <gtest/gtest.h>

namespace lumadex {
namespace {

// An image of 1000 × 800 points drawn at its own size.
CropGeometry largeImage() {
    return {QRectF(0, 0, 1000, 800), QSizeF(1000, 800)};
}

struct ResizeCase {
    const char* name;
    CropHandle handle;
    QRectF start;
    QPointF translation;
    std::optional<double> ratio;
    QRectF expected;
};

class CropResize : public ::testing::TestWithParam<ResizeCase> {};

TEST_P(CropResize, KeepsTheOppositeSideAndTheLockedRatio) {
    const ResizeCase& c = GetParam();
    EXPECT_EQ(largeImage().resizeCrop(c.handle, c.start, c.translation, c.ratio), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Handles, CropResize,
    ::testing::Values(
        ResizeCase{"topLeftMovesOnlyItsCorner", CropHandle::topLeft, QRectF(100, 100, 400, 200),
                   QPointF(60, 60), std::nullopt, QRectF(160, 160, 340, 140)},
        ResizeCase{"topLeftPastTheOppositeSideStopsAtTheMinimum", CropHandle::topLeft,
                   QRectF(100, 100, 400, 200), QPointF(900, 900), std::nullopt,
                   QRectF(450, 250, 50, 50)},
        ResizeCase{"bottomRightPastTheOppositeSideNeverFlips", CropHandle::bottomRight,
                   QRectF(100, 100, 400, 200), QPointF(-900, -900), std::nullopt,
                   QRectF(100, 100, 50, 50)},
        ResizeCase{"topMovesOnlyTheTopEdge", CropHandle::top, QRectF(100, 100, 400, 200),
                   QPointF(33, -50), std::nullopt, QRectF(100, 50, 400, 250)},
        ResizeCase{"leftMovesOnlyTheLeftEdge", CropHandle::left, QRectF(100, 100, 400, 200),
                   QPointF(-40, 70), std::nullopt, QRectF(60, 100, 440, 200)},
        ResizeCase{"lockedRightGrowsTheHeightAboutTheMiddle", CropHandle::right,
                   QRectF(100, 100, 400, 200), QPointF(100, 0), 2.0, QRectF(100, 75, 500, 250)},
        ResizeCase{"lockedBottomGrowsTheWidthAboutTheCentre", CropHandle::bottom,
                   QRectF(100, 100, 400, 200), QPointF(0, 100), 2.0, QRectF(0, 100, 600, 300)},
        ResizeCase{"lockedCornerFollowsTheWidthAlone", CropHandle::bottomRight,
                   QRectF(100, 100, 400, 200), QPointF(100, -150), 2.0, QRectF(100, 100, 500, 250)},
        ResizeCase{"lockedTopLeftKeepsTheBottomRight", CropHandle::topLeft,
                   QRectF(100, 100, 400, 200), QPointF(-100, 0), 2.0, QRectF(0, 50, 500, 250)},
        ResizeCase{"lockedResizeAtTheEdgeIsClampedIntoTheImage", CropHandle::right,
                   QRectF(500, 100, 400, 200), QPointF(300, 0), 2.0, QRectF(300, 25, 700, 350)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CropClamp, KeepsTheMinimumOverTheImageSizeAndStaysInside) {
    const CropGeometry small{QRectF(0, 0, 30, 40), QSizeF(30, 40)};
    // The minimum wins: 50 wide on a 30-point image starts at 30 − 50.
    EXPECT_EQ(small.clampToImage(QRectF(0, 0, 10, 10)), QRectF(-20, -10, 50, 50));
    const CropGeometry image = largeImage();
    EXPECT_EQ(image.clampToImage(QRectF(900, -20, 300, 100)), QRectF(700, 0, 300, 100));
    // A rectangle given with a negative size is standardised first.
    EXPECT_EQ(image.clampToImage(QRectF(300, 300, -200, -100)), QRectF(100, 200, 200, 100));
}

TEST(CropMove, StopsFlushWithEachEdgeAndKeepsTheSize) {
    const CropGeometry image = largeImage();
    const QRectF start(100, 100, 400, 200);
    EXPECT_EQ(image.moveCrop(start, QPointF(5000, 0)), QRectF(600, 100, 400, 200));
    EXPECT_EQ(image.moveCrop(start, QPointF(-5000, 0)), QRectF(0, 100, 400, 200));
    EXPECT_EQ(image.moveCrop(start, QPointF(0, 5000)), QRectF(100, 600, 400, 200));
    EXPECT_EQ(image.moveCrop(start, QPointF(10, -5000)), QRectF(110, 0, 400, 200));
}

TEST(CropTranslation, ScalesDisplayPointsToImagePointsAndFallsBackToOne) {
    const CropGeometry halfSize{QRectF(10, 10, 500, 400), QSizeF(1000, 800)};
    EXPECT_EQ(halfSize.toImage(QPointF(30, -15)), QPointF(60, -30));
    EXPECT_EQ(halfSize.cropDisplayRect(QRectF(100, 200, 400, 200)), QRectF(60, 110, 200, 100));
    const CropGeometry empty{QRectF(), QSizeF(1000, 800)};
    EXPECT_EQ(empty.toImage(QPointF(30, -15)), QPointF(30, -15));
    EXPECT_EQ(empty.cropDisplayRect(QRectF(100, 200, 400, 200)), QRectF());
}

TEST(CropTexts, SizeAndRatio) {
    EXPECT_EQ(cropSizeLabelText(QRectF(0, 0, 1280, 720)), QStringLiteral("1280 x 720  |  1.78:1"));
    EXPECT_EQ(cropSizeLabelText(QRectF(0, 0, 99.5, 50.4)), QStringLiteral("100 x 50  |  1.97:1"));
    EXPECT_EQ(cropRatioText(QRectF(0, 0, 80, 0)), QStringLiteral("1.00:1"));
    EXPECT_DOUBLE_EQ(cropRatio(QRectF(0, 0, 80, 0.5)), 80);
    EXPECT_DOUBLE_EQ(cropRatio(QRectF(0, 0, 0, 40)), 0.001);
}

TEST(CropPlacement, BarsAndLabelFollowTheImageAndTheArea) {
    const QRectF image(100, 60, 800, 500);
    // Room below: the bar sits 28 under the image.
    EXPECT_EQ(buttonBarCentre(image, 700), QPointF(500, 588));
    // The image's bottom 20 above the overlay's edge: the bar goes 28 above the image's top...
    EXPECT_EQ(buttonBarCentre(image, 580), QPointF(500, 32));
    // ... but never closer than 16 to the top.
    EXPECT_EQ(buttonBarCentre(QRectF(100, 30, 800, 530), 580), QPointF(500, 16));
    EXPECT_EQ(hintBarCentre(image), QPointF(500, 40));
    EXPECT_EQ(hintBarCentre(QRectF(100, 10, 800, 500)), QPointF(500, 18));
    // The size label keeps 56 inside the image sideways and 16 below its top.
    EXPECT_EQ(sizeLabelCentre(image, QRectF(100, 60, 40, 40)), QPointF(156, 76));
    EXPECT_EQ(sizeLabelCentre(image, QRectF(300, 300, 200, 100)), QPointF(400, 284));
}

} // namespace
} // namespace lumadex
