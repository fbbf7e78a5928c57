// The recognition service over a scripted recogniser: the time-out race, the region check,
// conversion of lines (clamped confidence, code flags) and the cache by image content.
#include "ocr/OCRService.h"

#include "OCRTestSupport.h"
#include "QtPrinters.h"

#include <QDeadlineTimer>
#include <QPromise>
#include <QTimeZone>
#include <gtest/gtest.h>

namespace lumadex {
namespace {

using test::waitFor;

// A recogniser whose passes begin and end when the test says so; it remembers each pass's
// cancel flag.
struct ScriptedRecognizer final : OCRRecognizerProtocol {
    struct Pass {
        std::shared_ptr<QPromise<Outcome>> promise = std::make_shared<QPromise<Outcome>>();
        std::shared_ptr<std::atomic_bool> cancelled;
        std::function<void()> start;
    };
    std::vector<Pass> passes;
    std::vector<OCRResult> answer;
    bool answerAtOnce = true;
    // False: a pass waits (as behind another pass or an engine loading) until `start` is called.
    bool startAtOnce = true;

    QFuture<Outcome> recognize(const QImage&, std::shared_ptr<std::atomic_bool> cancelled,
                               std::function<void()> started) override {
        Pass pass{.cancelled = std::move(cancelled), .start = std::move(started)};
        pass.promise->start();
        if (startAtOnce) {
            pass.start();
        }
        if (answerAtOnce) {
            finish(pass, answer);
        }
        passes.push_back(pass);
        return pass.promise->future();
    }
    static void finish(const Pass& pass, Outcome outcome) {
        pass.promise->addResult(std::move(outcome));
        pass.promise->finish();
    }
};

// The time-out's clock: each sleep ends when the test says so.
struct ManualSleep {
    std::vector<std::shared_ptr<QPromise<void>>> sleeps;
    auto function() {
        return [this](std::chrono::milliseconds duration) {
            EXPECT_EQ(duration, std::chrono::milliseconds(5000));
            auto promise = std::make_shared<QPromise<void>>();
            promise->start();
            sleeps.push_back(promise);
            return promise->future();
        };
    }
    void endAll() {
        for (auto& sleep : std::exchange(sleeps, {})) {
            sleep->finish();
        }
    }
};

OCRResult rawLine(const char* text, float confidence, double y = 0.5) {
    return {QString::fromUtf8(text), QRectF(0.1, y, 0.4, 0.05), confidence, std::nullopt};
}

QImage filledImage(QColor colour) {
    QImage image(40, 20, QImage::Format_ARGB32_Premultiplied);
    image.fill(colour);
    return image;
}

struct OCRServiceTest : ::testing::Test {
    std::shared_ptr<ScriptedRecognizer> recognizer = std::make_shared<ScriptedRecognizer>();
    ManualSleep sleep;
    QDateTime now = QDateTime(QDate(2026, 1, 1), QTime(9, 0), Qt::UTC);
    OCRService service{{recognizer, [this] { return now; }, sleep.function()}};

    OCRServiceProtocol::Lines scan(const QImage& image) {
        const auto future = service.recognizeText(image);
        EXPECT_TRUE(waitFor(future));
        return future.result();
    }
    // A pass starts once the image has been hashed on a pool thread.
    bool waitForPasses(std::size_t count) {
        for (QDeadlineTimer deadline(5000);
             recognizer->passes.size() < count && !deadline.hasExpired();) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
            QThread::msleep(1);
        }
        return recognizer->passes.size() == count;
    }
};

TEST_F(OCRServiceTest, ATimedOutPassIsCancelledAndItsLinesDropped) {
    recognizer->answerAtOnce = false;
    const auto future = service.recognizeText(filledImage(Qt::white));
    ASSERT_TRUE(waitForPasses(1));
    sleep.endAll();
    ASSERT_TRUE(waitFor(future));
    EXPECT_EQ(future.result(), OCRServiceProtocol::Lines(std::unexpected(OCRError::timeout)));
    EXPECT_TRUE(*recognizer->passes[0].cancelled) << "the running pass is told to stop";

    ScriptedRecognizer::finish(recognizer->passes[0], std::vector{rawLine("late", 0.9f)});
    QCoreApplication::processEvents();
    EXPECT_EQ(future.result(), OCRServiceProtocol::Lines(std::unexpected(OCRError::timeout)));
    EXPECT_EQ(service.cache().size(), 0) << "nothing of the late pass reached the cache";
}

TEST_F(OCRServiceTest, TheTimeOutCountsFromThePassesStartNotFromItsWaitForTheEngine) {
    recognizer->answerAtOnce = false;
    recognizer->startAtOnce = false;
    const auto future = service.recognizeText(filledImage(Qt::white));
    ASSERT_TRUE(waitForPasses(1));
    QCoreApplication::processEvents();
    EXPECT_TRUE(sleep.sleeps.empty()) << "the clock runs while the engine is still loading";

    recognizer->passes[0].start();
    for (QDeadlineTimer deadline(5000); sleep.sleeps.empty() && !deadline.hasExpired();) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    ASSERT_EQ(sleep.sleeps.size(), 1u) << "the clock starts with the pass";
    sleep.endAll();
    ASSERT_TRUE(waitFor(future));
    EXPECT_EQ(future.result(), OCRServiceProtocol::Lines(std::unexpected(OCRError::timeout)));
    EXPECT_TRUE(*recognizer->passes[0].cancelled);
}

TEST_F(OCRServiceTest, APassThatFailsBeforeItBeginsSettlesWithoutATimeOut) {
    recognizer->answerAtOnce = false;
    recognizer->startAtOnce = false;
    const auto future = service.performOCRWithTimeout(filledImage(Qt::white), std::nullopt);
    ASSERT_TRUE(waitForPasses(1));
    const OCRError missingData(OCRError::recognitionFailed, QStringLiteral("no data"));
    ScriptedRecognizer::finish(recognizer->passes[0], std::unexpected(missingData));
    ASSERT_TRUE(waitFor(future));
    EXPECT_EQ(future.result(), OCRServiceProtocol::RawLines(std::unexpected(missingData)));
    QCoreApplication::processEvents();
    EXPECT_TRUE(sleep.sleeps.empty()) << "no clock for a pass that never began";
}

TEST_F(OCRServiceTest, APassThatEndsFirstWinsOverTheTimeOut) {
    recognizer->answer = {rawLine("in time", 0.9f)};
    const auto future = service.performOCRWithTimeout(filledImage(Qt::white), std::nullopt);
    ASSERT_TRUE(waitFor(future));
    sleep.endAll();
    QCoreApplication::processEvents();
    ASSERT_TRUE(future.result());
    EXPECT_EQ(future.result()->front().text, "in time");
    EXPECT_FALSE(*recognizer->passes[0].cancelled);
}

TEST_F(OCRServiceTest, RegionsMustLieInsideTheUnitSquareAndOnlyMeetingLinesAreKept) {
    recognizer->answer = {rawLine("top", 0.9f, 0.9), rawLine("bottom", 0.9f, 0.05)};
    const double nan = std::nan("");
    struct Case {
        QRectF region;
        bool accepted;
    };
    for (const Case& c :
         {Case{QRectF(0.5, 0, 0.6, 1), false}, Case{QRectF(0, 0, 1, 1), true},
          Case{QRectF(0.2, 0.2, 0, 0.5), false}, Case{QRectF(-0.1, 0, 0.5, 0.5), false},
          Case{QRectF(nan, 0, 0.5, 0.5), false}}) {
        const auto future = service.performOCRWithTimeout(filledImage(Qt::white), c.region);
        ASSERT_TRUE(waitFor(future));
        EXPECT_EQ(future.result().has_value(), c.accepted)
            << c.region.x() << "," << c.region.width();
        if (!c.accepted) {
            EXPECT_EQ(future.result().error(), OCRError::regionOutOfBounds);
        }
    }
    const auto lower = service.performOCRWithTimeout(filledImage(Qt::white), QRectF(0, 0, 1, 0.3));
    ASSERT_TRUE(waitFor(lower));
    ASSERT_EQ(lower.result()->size(), 1u);
    EXPECT_EQ(lower.result()->front().text, "bottom");

    const auto empty = service.performOCRWithTimeout(QImage(), std::nullopt);
    ASSERT_TRUE(waitFor(empty));
    EXPECT_EQ(empty.result().error(), OCRError::invalidImage);
}

TEST_F(OCRServiceTest, LinesGetClampedConfidencesAndCodeFlags) {
    recognizer->answer = {rawLine("Hello there", -0.2f, 0.9), rawLine("x = y + 1;", 1.3f, 0.7),
                          rawLine("Fine", 0.42f, 0.5)};
    const auto lines = scan(filledImage(Qt::white));
    ASSERT_TRUE(lines);
    ASSERT_EQ(lines->size(), 3u);
    EXPECT_EQ((*lines)[0].confidence, 0.0);
    EXPECT_EQ((*lines)[1].confidence, 1.0);
    EXPECT_NEAR((*lines)[2].confidence, 0.42, 1e-6);
    EXPECT_FALSE((*lines)[0].isCodeBlock);
    EXPECT_TRUE((*lines)[1].isCodeBlock);
    EXPECT_EQ((*lines)[1].bounds, recognizer->answer[1].boundingBox);
    EXPECT_NE((*lines)[0].id, (*lines)[1].id);
}

TEST_F(OCRServiceTest, TheCacheServesTheSamePixelsForFiveMinutesPerService) {
    recognizer->answer = {rawLine("cached", 0.9f)};
    const QImage image = filledImage(Qt::white);
    const auto first = scan(image);
    ASSERT_TRUE(first);
    EXPECT_EQ(scan(image), first);
    QImage copy = image.copy();
    EXPECT_NE(copy.cacheKey(), image.cacheKey());
    EXPECT_EQ(scan(copy), first) << "a deep copy has the same content";
    EXPECT_EQ(recognizer->passes.size(), 1u);

    EXPECT_NE(scan(filledImage(Qt::black)), first) << "other pixels, another pass";
    EXPECT_EQ(recognizer->passes.size(), 2u);
    copy.setPixelColor(0, 0, Qt::red);
    scan(copy);
    EXPECT_EQ(recognizer->passes.size(), 3u) << "a changed image is not taken for the old one";

    now = now.addSecs(299);
    EXPECT_EQ(scan(image), first);
    now = now.addSecs(1);
    const auto renewed = scan(image);
    EXPECT_EQ(recognizer->passes.size(), 4u);
    ASSERT_TRUE(renewed);
    EXPECT_NE(renewed->front().id, first->front().id);

    OCRService other{{recognizer, [this] { return now; }, sleep.function()}};
    const auto future = other.recognizeText(image);
    ASSERT_TRUE(waitFor(future));
    EXPECT_EQ(recognizer->passes.size(), 5u) << "services share no cache";
}

TEST_F(OCRServiceTest, FailuresAndEmptyPassesAreCachedOrNotAsTheyShould) {
    recognizer->answer = {};
    EXPECT_EQ(scan(filledImage(Qt::white)),
              OCRServiceProtocol::Lines(std::vector<OCRResultWithConfidence>{}));
    scan(filledImage(Qt::white));
    EXPECT_EQ(recognizer->passes.size(), 1u) << "an empty result is cached";

    recognizer->answerAtOnce = false;
    const auto failing = service.recognizeText(filledImage(Qt::blue));
    ASSERT_TRUE(waitForPasses(2));
    ScriptedRecognizer::finish(recognizer->passes.back(),
                               std::unexpected(OCRError(OCRError::recognitionFailed, "broken")));
    ASSERT_TRUE(waitFor(failing));
    EXPECT_EQ(failing.result().error(), OCRError(OCRError::recognitionFailed, "broken"));
    EXPECT_EQ(service.cache().size(), 1) << "a failure is not stored";
}

TEST_F(OCRServiceTest, ExpiredEntriesAreSweptOnTheNextStore) {
    recognizer->answer = {rawLine("a", 0.9f)};
    scan(filledImage(Qt::white));
    scan(filledImage(Qt::black));
    EXPECT_EQ(service.cache().size(), 2);
    now = now.addSecs(300);
    scan(filledImage(Qt::green));
    EXPECT_EQ(service.cache().size(), 1);
}

TEST_F(OCRServiceTest, CompletionsRunOnTheGuiThreadAfterTheCallReturns) {
    recognizer->answer = {rawLine("a", 0.9f)};
    std::optional<OCRServiceProtocol::Lines> received;
    OCRServiceProtocol& protocol = service;
    protocol.recognizeText(filledImage(Qt::white), [&](OCRServiceProtocol::Lines lines) {
        EXPECT_EQ(QThread::currentThread(), qApp->thread());
        received = std::move(lines);
    });
    EXPECT_FALSE(received) << "the completion ran inside the call";
    // The image is hashed on a pool thread first, so the completion arrives a little later.
    for (QDeadlineTimer deadline(5000); !received && !deadline.hasExpired();) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(1);
    }
    ASSERT_TRUE(received);
    EXPECT_EQ((*received)->front().text, "a");
}

} // namespace
} // namespace lumadex
