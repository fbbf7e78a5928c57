// The editor view model's part objects without the view model: saving to history, annotation
// mode, text recognition and automatic redaction, each against an in-memory host.
#include "TempDir.h"
#include "editor/annotation-editing/AnnotationViewModel.h"
#include "editor/core/EditorAnnotationMode.h"
#include "editor/core/EditorAutoRedaction.h"
#include "editor/core/EditorHistorySaver.h"
#include "editor/core/EditorHost.h"
#include "editor/core/EditorTextRecognition.h"
#include "model/ToastData.h"
#include "editor/core/EditorHistoryRecorder.h"
#include "platform/UserDefaults.h"

#include "QtPrinters.h"

#include <gtest/gtest.h>

namespace lumadex {
namespace {

struct FakeEditorHost final : EditorHost {
    QImage image;
    int snapshots = 0;
    std::vector<QString> errors;
    std::vector<ToastData> toasts;
    std::vector<QString> texts;

    const QImage& screenshot() const override { return image; }
    void recordUndoSnapshot() override { ++snapshots; }
    void setErrorMessage(const QString& message) override { errors.push_back(message); }
    void showToast(const ToastData& toast) override { toasts.push_back(toast); }
    void showRecognizedText(const QString& text) override { texts.push_back(text); }
};

QImage smallImage(QColor colour) {
    QImage image(4, 3, QImage::Format_ARGB32_Premultiplied);
    image.fill(colour);
    return image;
}

// A history store that keeps what it was asked to do and can be made to fail.
struct RecordingHistory final : EditorHistoryRecorder {
    bool failing = false;
    std::vector<QImage> added;
    std::vector<std::pair<QUuid, QImage>> updated;
    QUuid lastId;

    std::expected<QUuid, QString> addItem(const QImage& image) override {
        if (failing) {
            return std::unexpected(QStringLiteral("store unavailable"));
        }
        added.push_back(image);
        lastId = QUuid::createUuid();
        return lastId;
    }
    std::expected<void, QString> updateItem(const QUuid& id, const QImage& image) override {
        updated.emplace_back(id, image);
        return {};
    }
};

TEST(EditorHistorySaverTest, TheFirstSaveAddsAndLaterSavesUpdateThatItem) {
    RecordingHistory history;
    EditorHistorySaver saver(&history);
    const QImage screenshot = smallImage(Qt::red);
    const QImage rendered = smallImage(Qt::blue);

    saver.save(std::nullopt, screenshot); // the close save
    ASSERT_EQ(history.added.size(), 1u);
    EXPECT_EQ(history.added[0], screenshot);
    EXPECT_EQ(saver.historyItemID(), history.lastId);

    saver.save(std::nullopt, screenshot); // a second close save does nothing
    saver.save(rendered, screenshot);
    EXPECT_EQ(history.added.size(), 1u);
    ASSERT_EQ(history.updated.size(), 1u);
    EXPECT_EQ(history.updated[0].first, history.lastId);
    EXPECT_EQ(history.updated[0].second, rendered);
}

TEST(EditorHistorySaverTest, NothingIsSavedWithoutAScreenshotAndAFailedAddIsTriedAgain) {
    RecordingHistory history;
    EditorHistorySaver saver(&history);
    saver.save(std::nullopt, QImage());
    EXPECT_TRUE(history.added.empty());

    history.failing = true;
    saver.save(smallImage(Qt::red), QImage());
    EXPECT_FALSE(saver.historyItemID()) << "a failed add leaves no item to update";
    history.failing = false;
    saver.save(smallImage(Qt::red), QImage());
    EXPECT_EQ(history.added.size(), 1u);
    EXPECT_TRUE(history.updated.empty());
    EXPECT_EQ(saver.historyItemID(), history.lastId);
}

AnyAnnotation square(int n) {
    return RectangleAnnotation{
        QUuid::fromString(
            QStringLiteral("0A6E2D10-7C3B-4F1E-9D2A-%1").arg(n, 12, 10, QLatin1Char('0'))),
        AnnotationType::rectangle,
        QRectF(n, n, 10, 10),
        CodableColor{1, 0, 0, 1},
        4,
        FillMode::stroke,
        0,
        0};
}

TEST(EditorAnnotationModeTest, CapturedAnnotationsJoinTheLayerAndSwitchTheModeOn) {
    test::TempDir dir;
    UserDefaults defaults(dir.filePath(QStringLiteral("defaults.ini")));
    FakeEditorHost host;
    QObject owner;
    EditorAnnotationMode mode(host, &owner, defaults);
    EXPECT_EQ(mode.annotationVM().parent(), &owner);

    mode.addCaptured({});
    EXPECT_FALSE(mode.isAnnotationMode.get());
    EXPECT_EQ(host.snapshots, 0);

    // Outside annotation mode, what the layer holds is not taken over.
    mode.annotationVM().setAnnotations({square(1)});
    mode.addCaptured({square(2)});
    EXPECT_EQ(mode.annotationVM().annotations(), std::vector<AnyAnnotation>{square(2)});
    EXPECT_TRUE(mode.isAnnotationMode.get());
    EXPECT_EQ(host.snapshots, 1);

    // In annotation mode the edits so far stay, the new ones go on top.
    mode.annotationVM().addAnnotation(square(3));
    mode.addCaptured({square(4)});
    EXPECT_EQ(mode.annotationVM().annotations(),
              (std::vector<AnyAnnotation>{square(2), square(3), square(4)}));
    EXPECT_EQ(host.snapshots, 2);

    mode.clearForNewCapture();
    EXPECT_TRUE(mode.annotationVM().annotations().empty());
}

// A recogniser or detector that answers only when the test says so.
struct HeldTextRecognition final : EditorTextRecognitionProtocol {
    std::function<void(QString, QString)> pending;
    int requests = 0;
    void recognize(const QImage&, std::function<void(QString, QString)> done) override {
        ++requests;
        pending = std::move(done);
    }
};

struct HeldRedaction final : EditorRedactionProtocol {
    std::function<void(std::vector<QRect>)> pending;
    int requests = 0;
    void detect(const QImage&, std::function<void(std::vector<QRect>)> done) override {
        ++requests;
        pending = std::move(done);
    }
};

TEST(EditorTextRecognitionTest, TheTextOrTheReasonReachesTheEditor) {
    struct Case {
        const char* what;
        bool screenshot;
        bool service;
        QString text, error; // the recogniser's answer
        std::vector<QString> errors, texts;
    };
    const std::vector<Case> cases{
        {"no screenshot", false, true, {}, {}, {QStringLiteral("No screenshot loaded")}, {}},
        {"no recogniser",
         true,
         false,
         {},
         {},
         {QStringLiteral("Text recognition is not available")},
         {}},
        {"an error", true, true, {}, QStringLiteral("failed"), {QStringLiteral("failed")}, {}},
        {"text", true, true, QStringLiteral("hello"), {}, {}, {QStringLiteral("hello")}},
    };
    for (const Case& c : cases) {
        FakeEditorHost host;
        if (c.screenshot) {
            host.image = smallImage(Qt::white);
        }
        auto recogniser = std::make_shared<HeldTextRecognition>();
        EditorTextRecognition recognition(host);
        if (c.service) {
            recognition.setService(recogniser);
        }
        recognition.recognize();
        if (recogniser->pending) {
            recogniser->pending(c.text, c.error);
        }
        EXPECT_EQ(host.errors, c.errors) << c.what;
        EXPECT_EQ(host.texts, c.texts) << c.what;
    }
}

TEST(EditorAutoRedactionTest, OneRequestAtATimeReportedWithACountAndASnapshot) {
    FakeEditorHost host;
    auto detector = std::make_shared<HeldRedaction>();
    EditorAutoRedaction redaction(host);
    redaction.redact();
    EXPECT_EQ(host.errors, std::vector<QString>{QStringLiteral("No screenshot loaded")});

    host.image = smallImage(Qt::white);
    redaction.redact(); // no detector: nothing happens
    EXPECT_EQ(host.errors.size(), 1u);
    EXPECT_TRUE(host.toasts.empty());

    redaction.setService(detector);
    redaction.redact();
    redaction.redact(); // still waiting for the first answer
    EXPECT_EQ(detector->requests, 1);
    EXPECT_TRUE(redaction.isRedacting());

    detector->pending({QRect(0, 0, 1, 1), QRect(2, 0, 1, 1)});
    EXPECT_FALSE(redaction.isRedacting());
    EXPECT_EQ(host.snapshots, 1);
    ASSERT_EQ(host.toasts.size(), 1u);
    EXPECT_EQ(host.toasts[0].type, ToastType::info);
    EXPECT_EQ(host.toasts[0].message, QStringLiteral("Redacted 2 item(s)"));

    redaction.redact();
    EXPECT_EQ(detector->requests, 2) << "a new request once the first is answered";
}

TEST(EditorPartsLifetimeTest, AnAnswerAfterTheEditorIsGoneIsDropped) {
    FakeEditorHost host;
    host.image = smallImage(Qt::white);
    auto detector = std::make_shared<HeldRedaction>();
    auto recogniser = std::make_shared<HeldTextRecognition>();
    {
        EditorAutoRedaction redaction(host);
        redaction.setService(detector);
        redaction.redact();
        EditorTextRecognition recognition(host);
        recognition.setService(recogniser);
        recognition.recognize();
    }
    detector->pending({QRect(0, 0, 1, 1)});
    recogniser->pending(QStringLiteral("late"), {});
    EXPECT_EQ(host.snapshots, 0);
    EXPECT_TRUE(host.toasts.empty());
    EXPECT_TRUE(host.texts.empty());
}

} // namespace
} // namespace lumadex
