#include "capture/CaptureError.h"
#include "capture/RegionCaptureOutcome.h"
#include "capture/ScreenSnapshotError.h"
#include "model/CapturedImage.h"

#include <gtest/gtest.h>

using namespace lumadex;
using Kind = CaptureError::Kind;

TEST(CaptureError, EachCaseHasItsMessage) {
    const std::pair<Kind, const char*> cases[] = {
        {Kind::permissionDenied,
         "Screen recording permission denied. Please allow Lumadex in System Settings > Privacy "
         "& Security > Screen Recording."},
        {Kind::captureTimeout, "Capture timed out. Please try again."},
        {Kind::invalidRegion, "Invalid region selected"},
        {Kind::windowNotFound, "Target window not found"},
        {Kind::cancelled, "Capture cancelled"},
    };
    for (const auto& [kind, text] : cases) {
        EXPECT_EQ(CaptureError(kind).message(), QString::fromUtf8(text));
    }
}

namespace {
class ChangingError : public UnderlyingError {
public:
    QString* text;
    explicit ChangingError(QString* t) : text(t) {}
    QString localizedDescription() const override { return *text; }
    QString domain() const override { return QStringLiteral("Test"); }
    int code() const override { return 1; }
};
} // namespace

TEST(CaptureError, SystemErrorReadsTheWrappedDescriptionWhenAsked) {
    QString description = QStringLiteral("disk on fire");
    const CaptureError error =
        CaptureError::systemError(std::make_shared<ChangingError>(&description));
    EXPECT_EQ(error.message(), QStringLiteral("System error: disk on fire"));
    description = QStringLiteral("Festplatte brennt");
    EXPECT_EQ(error.message(), QStringLiteral("System error: Festplatte brennt"));
    EXPECT_EQ(ScreenSnapshotError::wrapped(ScreenSnapshotError::Failure::display).message(),
              QStringLiteral("System error: Failed to capture display"));
}

TEST(CapturedImage, EqualityComparesRectangleDateAndSizeNotPixels) {
    const QDateTime date = QDateTime::fromMSecsSinceEpoch(1'700'000'000'000);
    QImage white(20, 10, QImage::Format_ARGB32_Premultiplied);
    white.fill(Qt::white);
    QImage black(20, 10, QImage::Format_ARGB32_Premultiplied);
    black.fill(Qt::black);
    const CapturedImage a{Picture::fromPixels(white), QRectF(1, 2, 20, 10), date};
    EXPECT_EQ(a, (CapturedImage{Picture::fromPixels(black), QRectF(1, 2, 20, 10), date}));
    EXPECT_NE(a,
              (CapturedImage{Picture::fromPixels(white), QRectF(1, 2, 20, 10), date.addMSecs(1)}));
    EXPECT_NE(a, (CapturedImage{Picture::fromPixels(white), QRectF(1, 2, 21, 10), date}));
    const Picture retina{white.scaled(40, 20), QSizeF(20, 10)};
    EXPECT_EQ(a, (CapturedImage{retina, QRectF(1, 2, 20, 10), date})); // same size in points
}

TEST(RegionCaptureOutcome, PlainSelectionHasNoAnnotationsAndNoTool) {
    const RegionCaptureOutcome outcome{CapturedImage{}, {}, CaptureAction::copy, std::nullopt};
    EXPECT_TRUE(outcome.annotations.empty());
    EXPECT_FALSE(outcome.initialTool.has_value());
}
