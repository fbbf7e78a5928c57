// The detector: where a match is placed on the image, its failures, and matching that runs
// beside the GUI thread instead of on it.
#include "redaction/SensitiveInfoDetector.h"

#include "redaction/PatternMatcher.h"

#include "QtPrinters.h"
#include "RedactionTestDoubles.h"

#include <QCoreApplication>
#include <QThreadPool>
#include <QTimer>
#include <gtest/gtest.h>

namespace lumadex {
namespace {

using test::ScriptedRecognizer;

void expectNear(const QRectF& actual, const QRectF& expected, const char* name) {
    constexpr double tolerance = 1e-9;
    EXPECT_NEAR(actual.x(), expected.x(), tolerance) << name;
    EXPECT_NEAR(actual.y(), expected.y(), tolerance) << name;
    EXPECT_NEAR(actual.width(), expected.width(), tolerance) << name;
    EXPECT_NEAR(actual.height(), expected.height(), tolerance) << name;
}

PatternMatch matchOf(const QString& text, qsizetype start, qsizetype end) {
    return {SensitiveInfoType::custom, text.mid(start, end - start), start, end};
}

TEST(SensitiveInfoDetectorTest, PlacesAMatchOnItsCharactersOrItsShareOfTheLine) {
    const QRectF line(0.1, 0.5, 0.6, 0.04);
    const QString plain(40, u'x');
    const QString accented = QStringLiteral("e\u0301").repeated(30) + QString(10, u'x');
    auto characterBox = [](QRectF box) {
        return [box](qsizetype, qsizetype) { return std::optional<QRectF>(box); };
    };
    auto noBox = [](qsizetype, qsizetype) { return std::optional<QRectF>(); };
    struct Case {
        const char* name;
        RecognizedLine line;
        PatternMatch match;
        QRectF expected;
    };
    const Case cases[] = {
        {"a quarter of the line",
         {plain, line, 1, {}},
         matchOf(plain, 10, 20),
         QRectF(0.166, 0.5, 0.318, 0.04)},
        {"exactly half starts at the left edge",
         {plain, line, 1, {}},
         matchOf(plain, 0, 20),
         QRectF(0.1, 0.5, 0.6 * 0.62, 0.04)},
        {"more than half is the whole line", {plain, line, 1, {}}, matchOf(plain, 0, 21), line},
        {"at the end stops at the right edge",
         {plain, line, 1, {}},
         matchOf(plain, 30, 40),
         QRectF(0.1 + 0.6 * 0.61, 0.5, 0.6 * 0.39, 0.04)},
        {"counted in characters",
         {accented, line, 1, {}},
         matchOf(accented, accented.size() - 10, accented.size()),
         QRectF(0.1 + 0.6 * 0.61, 0.5, 0.6 * 0.39, 0.04)},
        {"no box of the characters",
         {plain, line, 1, noBox},
         matchOf(plain, 10, 20),
         QRectF(0.166, 0.5, 0.318, 0.04)},
        {"the characters' box grown",
         {plain, line, 1, characterBox(QRectF(0.3, 0.3, 0.2, 0.05))},
         matchOf(plain, 10, 20),
         QRectF(0.28, 0.28, 0.24, 0.09)},
        {"near the left and bottom border",
         {plain, line, 1, characterBox(QRectF(0.01, 0.005, 0.2, 0.05))},
         matchOf(plain, 10, 20),
         QRectF(0, 0, 0.24, 0.09)},
        {"near the right and top border",
         {plain, line, 1, characterBox(QRectF(0.9, 0.97, 0.09, 0.02))},
         matchOf(plain, 10, 20),
         QRectF(0.88, 0.95, 0.12, 0.05)},
        {"an empty line", {QString(), line, 1, {}}, matchOf(plain, 0, 0), line},
    };
    for (const Case& c : cases) {
        expectNear(SensitiveInfoDetector::matchRectangle(c.line, c.match), c.expected, c.name);
    }
    expectNear(
        SensitiveInfoDetector::toImageSpace(QRectF(0.166, 0.5, 0.318, 0.04), QSizeF(1000, 800)),
        QRectF(166, 368, 318, 32), "in image points");
}

class DetectionTest : public testing::Test {
protected:
    using Answer = std::expected<std::vector<SensitiveInfoDetection>, SensitiveInfoDetectionError>;

    std::shared_ptr<ScriptedRecognizer> recognizer = std::make_shared<ScriptedRecognizer>();

    std::unique_ptr<SensitiveInfoDetector>
    detector(std::shared_ptr<PatternStorageServiceProtocol> storage = nullptr) {
        return std::make_unique<SensitiveInfoDetector>(
            recognizer, std::make_shared<PatternMatcher>(std::move(storage)));
    }

    static std::optional<Answer> await(SensitiveInfoDetector& detector, const QImage& image) {
        std::optional<Answer> answer;
        detector.detectSensitiveInfo(image, [&](Answer found) { answer = std::move(found); });
        for (int i = 0; i < 1000 && !answer; ++i) {
            QThreadPool::globalInstance()->waitForDone(10);
            QCoreApplication::processEvents();
        }
        return answer;
    }

    static QImage image(int width, int height, double pixelRatio = 1) {
        QImage made(width, height, QImage::Format_ARGB32_Premultiplied);
        made.fill(Qt::white);
        made.setDevicePixelRatio(pixelRatio);
        return made;
    }
};

TEST_F(DetectionTest, ReportsEveryMatchOfEveryLineInImagePoints) {
    const QString text = QStringLiteral("mail bob@example.com from 10.0.0.1");
    recognizer->answer =
        std::vector<RecognizedLine>{{text, QRectF(0, 0.5, 1, 0.1), 0.8f, {}},
                                    {"plain words", QRectF(0, 0.3, 1, 0.1), 0.9f, {}},
                                    {text, QRectF(0, 0.1, 1, 0.1), 0.5f, {}}};
    // A 2x screenshot of 1000 x 800 points.
    const auto answer = await(*detector(), image(2000, 1600, 2));
    ASSERT_TRUE(answer && *answer);
    const auto& found = **answer;
    ASSERT_EQ(found.size(), 4u);
    EXPECT_EQ(found[0].type, "email");
    EXPECT_EQ(found[0].text, "bob@example.com");
    EXPECT_EQ(found[0].confidence, 0.8f);
    EXPECT_EQ(found[1].type, "ipv4");
    EXPECT_EQ(found[3].confidence, 0.5f);
    for (const SensitiveInfoDetection& detection : found) {
        EXPECT_TRUE(QRectF(0, 0, 1000, 800).contains(detection.boundingBox));
    }
    EXPECT_DOUBLE_EQ(found[0].boundingBox.y(), 320);
    EXPECT_DOUBLE_EQ(found[2].boundingBox.y(), 640);
}

TEST_F(DetectionTest, FailsWithoutAnImageOrWithoutRecognition) {
    const auto noImage = await(*detector(), QImage());
    ASSERT_TRUE(noImage);
    EXPECT_EQ(noImage->error().kind, SensitiveInfoDetectionError::Kind::noImageProvided);
    EXPECT_EQ(recognizer->calls, 0);

    recognizer->answer = std::unexpected(QStringLiteral("The recognition timed out."));
    const auto failed = await(*detector(), image(10, 10));
    ASSERT_TRUE(failed);
    EXPECT_EQ(failed->error(),
              (SensitiveInfoDetectionError{SensitiveInfoDetectionError::Kind::ocrFailed,
                                           "The recognition timed out."}));
}

const QString catastrophicLine = QStringLiteral("mail bob@example.com ") + QString(40, u'a') + u'b';

TEST_F(DetectionTest, ARunawayCustomPatternNeitherHangsNorBlocksTheGuiThread) {
    recognizer->answer =
        std::vector<RecognizedLine>{{catastrophicLine, QRectF(0, 0, 1, 0.1), 0.9f, {}}};
    auto slow = detector(test::storageWith({"(a|aa)+$"}));
    std::vector<std::string> events;
    std::optional<Answer> answer;
    slow->detectSensitiveInfo(image(100, 100), [&](Answer found) {
        events.push_back("detected");
        answer = std::move(found);
    });
    QTimer::singleShot(0, [&] { events.push_back("timer"); });
    for (int i = 0; i < 1000 && !answer; ++i) {
        QThreadPool::globalInstance()->waitForDone(10);
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(events, (std::vector<std::string>{"timer", "detected"}));
    ASSERT_TRUE(answer && *answer);
    ASSERT_EQ((*answer)->size(), 1u);
    EXPECT_EQ((*answer)->front().text, "bob@example.com");
}

TEST_F(DetectionTest, ADetectorDestroyedWhileMatchingAnswersNothing) {
    recognizer->answer =
        std::vector<RecognizedLine>{{catastrophicLine, QRectF(0, 0, 1, 0.1), 0.9f, {}}};
    auto slow = detector(test::storageWith({"(a|aa)+$"}));
    bool answered = false;
    slow->detectSensitiveInfo(image(100, 100), [&](Answer) { answered = true; });
    slow.reset();
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::processEvents();
    EXPECT_FALSE(answered);
}

} // namespace
} // namespace lumadex
