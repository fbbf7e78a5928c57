// The standard redaction service: boxes grown by the padding with their origin kept inside the
// image, joined when they come within 2 points, one Gaussian blur region per joined area.
#include "redaction/RedactionServiceProtocol.h"

#include "QtPrinters.h"

#include <gtest/gtest.h>

namespace lumadex {
namespace {

std::vector<QRectF> areas(const std::vector<BlurAnnotation>& regions) {
    std::vector<QRectF> result;
    for (const BlurAnnotation& region : regions) {
        result.push_back(region.bounds);
    }
    return result;
}

std::vector<SensitiveInfoDetection> detections(const std::vector<QRectF>& boxes) {
    std::vector<SensitiveInfoDetection> found;
    for (const QRectF& box : boxes) {
        found.push_back({box, QStringLiteral("apiKey")});
    }
    return found;
}

TEST(RedactionServiceTest, GrowsClampsAndMergesTheFoundBoxes) {
    struct Case {
        const char* name;
        std::vector<QRectF> boxes;
        std::vector<QRectF> expected;
    };
    const Case cases[] = {
        {"none", {}, {}},
        {"one inside", {QRectF(20, 20, 10, 5)}, {QRectF(12, 12, 26, 21)}},
        // The origin moves into the image, the grown size stays.
        {"near the corner", {QRectF(2, 2, 40, 10)}, {QRectF(0, 0, 56, 26)}},
        {"past the right edge", {QRectF(90, 20, 20, 5)}, {QRectF(82, 12, 18, 21)}},
        {"two overlapping once grown",
         {QRectF(10, 10, 4, 4), QRectF(24, 10, 4, 4)},
         {QRectF(2, 2, 34, 20)}},
        {"3 points apart stay two",
         {QRectF(10, 40, 10, 4), QRectF(39, 40, 10, 4)},
         {QRectF(2, 32, 26, 20), QRectF(31, 32, 26, 20)}},
        {"1 point apart become one",
         {QRectF(10, 40, 10, 4), QRectF(37, 40, 10, 4)},
         {QRectF(2, 32, 53, 20)}},
        {"a chain joined only in a later pass",
         {QRectF(20, 50, 2, 2), QRectF(80, 50, 2, 2), QRectF(50, 50, 2, 2), QRectF(32, 50, 36, 2)},
         {QRectF(12, 42, 78, 18)}},
        {"two apart",
         {QRectF(10, 10, 2, 2), QRectF(50, 50, 2, 2)},
         {QRectF(2, 2, 18, 18), QRectF(42, 42, 18, 18)}},
        {"wholly outside", {QRectF(200, 200, 5, 5)}, {}},
    };
    const RedactionService service;
    for (const Case& c : cases) {
        const auto regions = service.createBlurAnnotations(detections(c.boxes), QSizeF(100, 80), 8);
        EXPECT_EQ(areas(regions), c.expected) << c.name;
    }
}

TEST(RedactionServiceTest, EveryRegionIsAFreshGaussianBlur) {
    const RedactionService service;
    const auto found = detections({QRectF(10, 10, 5, 5), QRectF(60, 60, 5, 5)});
    const auto first = service.createBlurAnnotations(found, QSizeF(100, 80), 8);
    const auto second = service.createBlurAnnotations(found, QSizeF(100, 80), 8);
    ASSERT_EQ(first.size(), 2u);
    EXPECT_EQ(areas(first), areas(second));
    for (std::size_t i = 0; i < first.size(); ++i) {
        const BlurAnnotation& region = first[i];
        EXPECT_EQ(region.type, AnnotationType::blur);
        EXPECT_EQ(region.blurRadius, 15);
        EXPECT_EQ(region.blurType, BlurType::gaussian);
        EXPECT_EQ(region.intensity, 0.5);
        EXPECT_EQ(region.color, (CodableColor{0, 0, 0, 0}));
        EXPECT_EQ(region.strokeWidth, 0);
        EXPECT_FALSE(region.id.isNull());
        EXPECT_NE(region.id, second[i].id);
    }
    EXPECT_NE(first[0].id, first[1].id);
}

TEST(RedactionServiceTest, MergingKeepsTheOrderOfEachGroupsFirstRectangle) {
    const RedactionService service;
    EXPECT_EQ(service.mergeOverlappingRects(
                  {QRectF(50, 0, 5, 5), QRectF(0, 0, 5, 5), QRectF(56, 0, 5, 5)}),
              (std::vector<QRectF>{QRectF(50, 0, 11, 5), QRectF(0, 0, 5, 5)}));
    // Touching once grown counts as meeting.
    EXPECT_EQ(service.mergeOverlappingRects({QRectF(0, 0, 5, 5), QRectF(7, 0, 5, 5)}),
              (std::vector<QRectF>{QRectF(0, 0, 12, 5)}));
    EXPECT_TRUE(service.mergeOverlappingRects({}).empty());
}

} // namespace
} // namespace lumadex
