// The standard redaction service: boxes grown by the margin, kept inside the image and merged
// where they overlap; and the detector that reports it is unavailable.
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

TEST(RedactionServiceTest, GrowsClampsAndMergesTheFoundBoxes) {
    struct Case {
        const char* name;
        std::vector<QRectF> boxes;
        std::vector<QRectF> expected;
    };
    const Case cases[] = {
        {"none", {}, {}},
        {"one inside", {QRectF(20, 20, 10, 5)}, {QRectF(12, 12, 26, 21)}},
        {"at the corner", {QRectF(0, 0, 4, 4)}, {QRectF(0, 0, 12, 12)}},
        {"two overlapping once grown",
         {QRectF(10, 10, 4, 4), QRectF(24, 10, 4, 4)},
         {QRectF(2, 2, 34, 20)}},
        {"a chain merged through its middle",
         {QRectF(0, 50, 2, 2), QRectF(60, 50, 2, 2), QRectF(0, 50, 62, 2)},
         {QRectF(0, 42, 70, 18)}},
        {"two apart",
         {QRectF(0, 0, 2, 2), QRectF(50, 50, 2, 2)},
         {QRectF(0, 0, 10, 10), QRectF(42, 42, 18, 18)}},
        {"wholly outside", {QRectF(200, 200, 5, 5)}, {}},
    };
    const RedactionService service;
    for (const Case& c : cases) {
        std::vector<SensitiveInfoDetection> found;
        for (const QRectF& box : c.boxes) {
            found.push_back({box, QStringLiteral("key")});
        }
        const auto regions = service.createBlurAnnotations(found, QSizeF(100, 80), 8);
        EXPECT_EQ(areas(regions), c.expected) << c.name;
        for (const BlurAnnotation& region : regions) {
            EXPECT_EQ(region.blurRadius, 15) << c.name;
            EXPECT_FALSE(region.id.isNull()) << c.name;
        }
    }
}

TEST(UnavailableSensitiveInfoDetectorTest, FailsWithProcessingFailed) {
    UnavailableSensitiveInfoDetector detector;
    std::optional<SensitiveInfoDetectionError> error;
    detector.detectSensitiveInfo(QImage(2, 2, QImage::Format_ARGB32_Premultiplied),
                                 [&](auto found) { error = found.error(); });
    ASSERT_TRUE(error);
    EXPECT_EQ(error->kind, SensitiveInfoDetectionError::Kind::processingFailed);
    EXPECT_EQ(error->detail, "Sensitive-information detection is not available");
}

} // namespace
} // namespace lumadex
