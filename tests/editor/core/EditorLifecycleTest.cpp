// The life of an edit: the queued load, the annotations drawn before the capture, text
// recognition and redaction hand-offs, the history saves and the clean-up.
#include "EditorFixture.h"

#include "HistoryStoreDouble.h"
#include "editor/annotation-editing/AnnotationViewModel.h"
#include "editor/core/HistoryManager.h"
#include "redaction/RedactionServiceProtocol.h"

namespace lumadex::test {
namespace {

using EditorLifecycleTest = EditorFixture;

TEST_F(EditorLifecycleTest, ALoadQueuedAndCleanedUpInTheSameTurnNeverRuns) {
    auto editor = EditorViewModel::fromCapture(screenshotImage(), QRectF(), QDateTime(),
                                               {.userDefaults = &defaults});
    EXPECT_TRUE(editor->screenshot().isNull()) << "the load waits for the next turn";
    editor->cleanup();
    nextTurn();
    EXPECT_TRUE(editor->screenshot().isNull());

    auto loaded =
        EditorViewModel::fromCapture(screenshotImage(QSize(80, 60), 2), QRectF(1, 2, 40, 30),
                                     QDateTime(), {.userDefaults = &defaults});
    nextTurn();
    EXPECT_FALSE(loaded->screenshot().isNull());
    EXPECT_EQ(loaded->capturedRect(), QRectF(1, 2, 40, 30));
    EXPECT_EQ(loaded->canvasState().canvasSize, QSizeF(40, 30)) << "the canvas in points";
    EXPECT_FALSE(loaded->historyManager().canUndo()) << "the load is the first state";
    EXPECT_TRUE(loaded->historyManager().currentState());
}

TEST_F(EditorLifecycleTest, AReopenedHistoryItemKeepsItsCanvasAndStyleOnLoad) {
    auto editor = makeEditor();
    HistoryEditState stored;
    stored.backdrop.padding = 70;
    stored.canvasState.canvasSize = QSizeF(123, 45);
    stored.frameScale = 1.5;
    editor->restoreHistoryItem(QUuid::createUuid(), stored);
    editor->loadCapture(screenshotImage(), QRectF(), QDateTime());
    EXPECT_EQ(editor->backdrop().padding, 70);
    EXPECT_EQ(editor->canvasState().canvasSize, QSizeF(123, 45));
    EXPECT_EQ(editor->frameScale(), 1.5);
    EXPECT_TRUE(editor->historyManager().currentState()) << "the load still takes a snapshot";
}

TEST_F(EditorLifecycleTest, AddedAnnotationsJoinAfterThoseDrawnButNotYetSynced) {
    auto editor = loadedEditor();
    editor->addAnnotations({});
    EXPECT_FALSE(editor->isAnnotationMode()) << "nothing to add changes nothing";

    editor->enterAnnotationMode(false);
    const AnyAnnotation drawn = square(1);
    editor->annotationVM().addAnnotation(drawn);
    const AnyAnnotation brought = square(2);
    editor->addAnnotations({brought});
    ASSERT_EQ(editor->annotations().size(), 2);
    EXPECT_EQ(editor->annotations()[0].id(), drawn.id());
    EXPECT_EQ(editor->annotations()[1].id(), brought.id());
    EXPECT_EQ(editor->annotationVM().annotations().size(), 2u);
    EXPECT_TRUE(editor->historyManager().canUndo());
}

TEST_F(EditorLifecycleTest, TextRecognitionReportsThroughTheOCRViewModel) {
    auto empty = makeEditor();
    empty->performOCR();
    EXPECT_EQ(empty->ocrVM().errorMessage(), "No screenshot loaded");

    auto editor = loadedEditor();
    editor->performOCR();
    EXPECT_EQ(editor->ocrVM().errorMessage(), "Text recognition is not available");
    EXPECT_FALSE(editor->ocrVM().isScanning());
}

// A detector that answers what the test says, now or when told to.
struct ScriptedDetector final : SensitiveInfoDetectorProtocol {
    std::expected<std::vector<SensitiveInfoDetection>, SensitiveInfoDetectionError> answer;
    bool holdAnswer = false;
    Completion pending;
    int requests = 0;

    void detectSensitiveInfo(const QImage&, Completion done) override {
        ++requests;
        if (holdAnswer) {
            pending = std::move(done);
        } else {
            done(answer);
        }
    }
};

struct RedactionCase {
    const char* name;
    std::expected<std::vector<SensitiveInfoDetection>, SensitiveInfoDetectionError> answer;
    std::optional<QString> toast;
    std::optional<QString> error;
    qsizetype regions;
};

using Kind = SensitiveInfoDetectionError::Kind;
std::vector<SensitiveInfoDetection> boxes(std::initializer_list<QRectF> rects) {
    std::vector<SensitiveInfoDetection> found;
    for (const QRectF& rect : rects) {
        found.push_back({rect, QStringLiteral("email")});
    }
    return found;
}

TEST_F(EditorLifecycleTest, RedactionAddsMergedBlurRegionsAndReportsWhatHappened) {
    const RedactionCase cases[] = {
        {"two overlapping boxes", boxes({QRectF(2, 2, 6, 4), QRectF(5, 3, 6, 4)}),
         QStringLiteral("Redacted 1 sensitive item"), std::nullopt, 1},
        {"two apart", boxes({QRectF(0, 0, 2, 2), QRectF(30, 0, 2, 2)}),
         QStringLiteral("Redacted 2 sensitive items"), std::nullopt, 2},
        {"nothing found", boxes({}), QStringLiteral("No sensitive information detected"),
         std::nullopt, 0},
        {"OCR failure", std::unexpected(SensitiveInfoDetectionError{Kind::ocrFailed, "timeout"}),
         std::nullopt, QStringLiteral("OCR failed: timeout"), 0},
        {"processing failure",
         std::unexpected(SensitiveInfoDetectionError{Kind::processingFailed, "bad"}), std::nullopt,
         QStringLiteral("Processing failed: bad"), 0},
        {"no image", std::unexpected(SensitiveInfoDetectionError{Kind::noImageProvided, {}}),
         std::nullopt, QStringLiteral("No image provided for scanning"), 0},
        {"another failure", std::unexpected(SensitiveInfoDetectionError{Kind::other, "disk"}),
         std::nullopt, QStringLiteral("Auto-redact failed: disk"), 0},
    };
    for (const RedactionCase& c : cases) {
        auto detector = std::make_shared<ScriptedDetector>();
        detector->answer = c.answer;
        auto editor =
            loadedEditor({.sensitiveInfoDetectorFactory = [detector] { return detector; }});
        editor->enterAnnotationMode(false);
        const AnyAnnotation drawn = square(1);
        editor->annotationVM().addAnnotation(drawn);
        const std::size_t snapshots = editor->historyManager().undoStack().size();

        editor->autoRedact();

        EXPECT_EQ(editor->toastMessage(), c.toast) << c.name;
        EXPECT_EQ(editor->errorMessage(), c.error) << c.name;
        EXPECT_FALSE(editor->isScanning()) << c.name;
        EXPECT_TRUE(editor->isAnnotationMode()) << c.name;
        const auto live = editor->annotationVM().annotations();
        EXPECT_EQ(std::ssize(live), 1 + c.regions) << c.name;
        EXPECT_EQ(live.front().id(), drawn.id()) << c.name << ": the unsynced drawing stays";
        EXPECT_EQ(editor->historyManager().undoStack().size(), snapshots + (c.regions ? 1 : 0))
            << c.name;
        if (c.regions) {
            EXPECT_EQ(editor->annotations().size(), std::ssize(live)) << c.name;
            EXPECT_NE(live.back().as<BlurAnnotation>(), nullptr) << c.name;
        }
    }
}

TEST_F(EditorLifecycleTest, ASecondRedactionWhileScanningChangesNothing) {
    auto detector = std::make_shared<ScriptedDetector>();
    detector->holdAnswer = true;
    detector->answer = boxes({QRectF(1, 1, 4, 4)});
    auto editor = loadedEditor({.sensitiveInfoDetectorFactory = [detector] { return detector; }});
    editor->autoRedact();
    EXPECT_TRUE(editor->isScanning());
    editor->autoRedact();
    EXPECT_EQ(detector->requests, 1);
    EXPECT_FALSE(editor->toastMessage());
    EXPECT_FALSE(editor->errorMessage());
    detector->pending(detector->answer);
    EXPECT_EQ(editor->toastMessage(), "Redacted 1 sensitive item");
}

TEST_F(EditorLifecycleTest, TheDefaultDetectorReportsThatTextRecognitionIsNotAvailable) {
    auto editor = loadedEditor();
    editor->autoRedact();
    EXPECT_EQ(editor->errorMessage(), "OCR failed: Text recognition is not available");

    auto empty = makeEditor();
    empty->autoRedact();
    EXPECT_EQ(empty->errorMessage(), "No screenshot loaded");
}

// A history store that keeps what it was asked to do and can be made to fail.
struct RecordingHistory final : test::HistoryStoreDouble {
    bool failing = false;
    struct Added {
        QRectF captureRect;
        QImage original;
        QImage rendered;
        HistoryEditState state;
    };
    std::vector<Added> added;
    std::vector<std::pair<QUuid, QImage>> updated;

    std::expected<ScreenshotHistoryRecord, ScreenshotHistoryError>
    addItem(const QRectF& rect, const QImage& original, const QImage& rendered,
            const HistoryEditState& state) override {
        if (failing) {
            return std::unexpected(ScreenshotHistoryError{"No space left on device"});
        }
        added.push_back({rect, original, rendered, state});
        return HistoryStoreDouble::addItem(rect, original, rendered, state);
    }
    std::expected<void, ScreenshotHistoryError> updateItem(const QUuid& id, const QImage& rendered,
                                                           const HistoryEditState&) override {
        updated.emplace_back(id, rendered);
        return {};
    }
};

TEST_F(EditorLifecycleTest, TheCloseSavesOnceAndAnExportBeforeItIsUpdated) {
    RecordingHistory history;
    auto closed = loadedEditor({.history = &history});
    closed->enterAnnotationMode(false);
    closed->annotationVM().addAnnotation(square(1));
    closed->saveToHistory();
    closed->saveToHistory();
    closed->historySaver().waitForSaves();
    ASSERT_EQ(history.added.size(), 1u);
    EXPECT_EQ(history.added[0].captureRect, QRectF(5, 5, 40, 30));
    EXPECT_EQ(history.added[0].rendered, closed->screenshot());
    EXPECT_EQ(history.added[0].state.annotations.size(), 1) << "the live list, unsynced";
    EXPECT_TRUE(closed->annotations().isEmpty()) << "the close save syncs nothing";

    QImage rendered = screenshotImage(QSize(8, 8));
    auto exported = loadedEditor({.history = &history});
    exported->saveToHistory(rendered);
    exported->saveToHistory();
    exported->historySaver().waitForSaves();
    ASSERT_EQ(history.added.size(), 2u);
    EXPECT_EQ(history.added[1].rendered, rendered);
    ASSERT_EQ(history.updated.size(), 1u);
    EXPECT_EQ(history.updated[0].first, exported->historyItemId());
    EXPECT_EQ(history.updated[0].second, exported->screenshot());
}

TEST_F(EditorLifecycleTest, AFailedSaveChangesNothingAndNothingIsSavedWithoutAScreenshot) {
    RecordingHistory history;
    auto empty = makeEditor({.history = &history});
    empty->saveToHistory(screenshotImage());
    empty->historySaver().waitForSaves();
    EXPECT_TRUE(history.added.empty());

    history.failing = true;
    auto editor = loadedEditor({.history = &history});
    testing::internal::CaptureStderr();
    editor->saveToHistory(screenshotImage());
    editor->historySaver().waitForSaves();
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "[EditorViewModel] Failed to save history: No space left on device\n")
        << "the store's reason is reported";
    EXPECT_FALSE(editor->historyItemId());
    history.failing = false;
    editor->saveToHistory(screenshotImage());
    editor->historySaver().waitForSaves();
    EXPECT_EQ(history.added.size(), 1u) << "with no item yet the next save adds again";
}

} // namespace
} // namespace lumadex::test
