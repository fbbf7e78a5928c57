// The values of a scrolling capture: error texts, equality rules, the session's guarded
// transitions and the step adaptation of the automatic loop.
#include "capture/ScrollingCaptureError.h"
#include "scrolling/CaptureSession.h"
#include "scrolling/ScrollStep.h"
#include "scrolling/ScrollingStitchOutcome.h"

#include <QSignalSpy>
#include <cmath>
#include <gtest/gtest.h>

namespace lumadex {
namespace {

using Kind = CaptureSessionState::Kind;
using ErrorKind = ScrollingCaptureError::Kind;

TEST(ScrollingCaptureError, Messages) {
    struct Case {
        ScrollingCaptureError error;
        const char* text;
    };
    const Case cases[] = {
        {ScrollingCaptureError::noOverlapFound(3),
         "Frame 3 has no overlap with previous frame; content may be discontinuous"},
        {ScrollingCaptureError::systemError("No active capture session"),
         "System error: No active capture session"},
        {ScrollingCaptureError::systemError(""), "System error: "},
        {ErrorKind::accessibilityPermissionDenied,
         "Accessibility permission is required for automatic scrolling. Please allow Lumadex in "
         "System Settings > Privacy & Security > Accessibility, or use manual scrolling."},
        {ErrorKind::insufficientFrames, "No captured frame is available for stitching."},
        {ErrorKind::memoryError, "Out of memory. Please reduce the number of screenshots."},
        {ErrorKind::cancelled, "Scrolling capture cancelled"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.error.message(), QString::fromUtf8(c.text));
    }
}

TEST(ScrollingCaptureError, EqualityComparesTheCarriedValues) {
    EXPECT_NE(ScrollingCaptureError::systemError("a"), ScrollingCaptureError::systemError("b"));
    EXPECT_NE(ScrollingCaptureError::noOverlapFound(1), ScrollingCaptureError::noOverlapFound(2));
    EXPECT_EQ(ScrollingCaptureError(ErrorKind::cancelled), ErrorKind::cancelled);
    EXPECT_NE(CaptureSessionState::failed(ErrorKind::lowConfidence),
              CaptureSessionState::failed(ErrorKind::memoryError));
}

TEST(ScrollingValues, ANanNeverComparesEqualAndFramesIgnoreTheirPixels) {
    ScrollingStitchOutcome a;
    a.confidence = std::nan("");
    EXPECT_NE(a, a);
    QImage black(4, 4, QImage::Format_ARGB32_Premultiplied);
    black.fill(Qt::black);
    QImage white = black;
    white.fill(Qt::white);
    const CapturedFrame one{QUuid::createUuid(), black, 1, QDateTime::currentDateTime(), {}};
    CapturedFrame two = one;
    two.image = white;
    EXPECT_EQ(one, two);
}

TEST(CaptureSession, GuardedTransitions) {
    struct Case {
        CaptureSessionState from;
        Kind afterBegin;
        Kind afterCancel;
    };
    const Case cases[] = {
        {Kind::idle, Kind::capturing, Kind::cancelled},
        {Kind::selectingRegion, Kind::capturing, Kind::cancelled},
        {Kind::stitching, Kind::stitching, Kind::cancelled},
        {CaptureSessionState::failed(ErrorKind::lowConfidence), Kind::failed, Kind::cancelled},
        {Kind::completed, Kind::completed, Kind::completed},
        {Kind::cancelled, Kind::cancelled, Kind::cancelled},
    };
    for (const Case& c : cases) {
        CaptureSession begun({}), cancelled({});
        begun.setState(c.from);
        cancelled.setState(c.from);
        QSignalSpy published(&cancelled, &CaptureSession::stateChanged);
        begun.beginCapturing();
        cancelled.cancel();
        EXPECT_EQ(begun.state().kind, c.afterBegin) << int(c.from.kind);
        EXPECT_EQ(cancelled.state().kind, c.afterCancel) << int(c.from.kind);
        const bool changes = c.from.kind != Kind::completed && c.from.kind != Kind::cancelled;
        EXPECT_EQ(published.count(), changes ? 1 : 0) << int(c.from.kind);
    }
}

TEST(CaptureSession, AddFrameKeepsTheNewestFrames) {
    const QImage image(2, 2, QImage::Format_ARGB32_Premultiplied);
    CaptureSession limited({});
    limited.setCaptureRegion({1, 2, 3, 4});
    for (int i = 0; i < 5; ++i) {
        limited.addFrame(image, 2);
    }
    ASSERT_EQ(limited.frames().size(), 2u);
    EXPECT_EQ(limited.frames()[0].sequenceNumber, 3);
    EXPECT_EQ(limited.frames()[1].sequenceNumber, 4);
    EXPECT_EQ(limited.frames()[1].region, QRectF(1, 2, 3, 4));
    EXPECT_EQ(limited.nextSequenceNumber(), 5);

    for (std::optional<std::int64_t> limit :
         {std::optional<std::int64_t>(), std::optional<std::int64_t>(-1)}) {
        CaptureSession unlimited({});
        for (int i = 0; i < 5; ++i) {
            unlimited.addFrame(image, limit);
        }
        EXPECT_EQ(unlimited.frames().size(), 5u);
    }
}

TEST(CaptureSession, RecordLatestFrameFollowsTheAcceptedCount) {
    const QImage image(2, 2, QImage::Format_ARGB32_Premultiplied);
    CaptureSession session({});
    const std::optional<CapturedFrame> frame = session.recordLatestFrame(image, 3);
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->sequenceNumber, 2);
    EXPECT_EQ(session.frames().size(), 1u);
    EXPECT_EQ(session.nextSequenceNumber(), 3);
    EXPECT_FALSE(session.recordLatestFrame(image, 3));
    EXPECT_FALSE(session.recordLatestFrame(image, 2));
    EXPECT_EQ(session.frames().front(), *frame);
}

TEST(ScrollStep, AdaptationForAHeightOf600) {
    EXPECT_EQ(ScrollStep::first(600, 0.52), 312);
    EXPECT_EQ(ScrollStep::first(1, 0.52), 1);
    struct Case {
        int step;
        double moved;
        int next;
    };
    const Case cases[] = {
        {312, 200, 421}, // factor 1.56, limited to 1.35
        {312, 400, 243}, // factor 0.78
        {312, 1, 312},   // a single point: unchanged
        {100, 500, 108}, // never below 18 %
        {420, 10, 432},  // never above 72 %
        {312, 2000, 218},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ScrollStep::next(c.step, 600, c.moved), c.next) << c.step << " " << c.moved;
    }
    for (double moved = 2; moved < 1000; moved *= 1.3) {
        const int next = ScrollStep::next(312, 600, moved);
        EXPECT_GE(next, 108);
        EXPECT_LE(next, 432);
    }
    EXPECT_EQ(ScrollStep::movedPoints(400, 2), 200);
    EXPECT_EQ(ScrollStep::movedPoints(400, 0.5), 400);
}

} // namespace
} // namespace lumadex
