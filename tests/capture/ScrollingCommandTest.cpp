// The coordinator's scrolling capture: which service runs it, the editor that opens while it
// stitches, the stitched image it shows, and how each failure reaches the user.
#include "CaptureRoadDoubles.h"
#include "capture/CaptureCoordinator.h"
#include "capture/ScrollingCaptureServiceProtocol.h"

#include <QTest>
#include <gtest/gtest.h>

namespace lumadex {
namespace {

struct FakeScrollingService final : ScrollingCaptureServiceProtocol {
    std::vector<std::optional<ScrollingCaptureMode>> modes;
    std::vector<Completion> completions;
    StateObserver observer;
    void startScrollingCapture(std::optional<ScrollingCaptureMode> mode,
                               Completion completion) override {
        modes.push_back(mode);
        completions.push_back(std::move(completion));
    }
    void stopScrollingCapture(Completion) override {}
    void cancelScrollingCapture() override {}
    void setOnStateChanged(StateObserver o) override { observer = std::move(o); }
};

struct ScrollingFixture {
    test::FakeEditors editors;
    test::FakeSettings settings;
    std::vector<QString> alerts;
    int permissionAlerts = 0;
    std::vector<ScrollingCaptureConfig> madeWith;
    std::vector<std::shared_ptr<FakeScrollingService>> made;
    std::shared_ptr<EditorViewModel> created;
    std::unique_ptr<CaptureCoordinator> coordinator;

    explicit ScrollingFixture(std::shared_ptr<FakeScrollingService> given = {}) {
        CaptureCoordinatorServices services;
        services.editorWindowCoordinator = &editors;
        services.settings = &settings;
        services.showAlert = [this](const QString& title, const QString& text) {
            alerts.push_back(title + " | " + text);
        };
        services.showPermissionAlert = [this] { ++permissionAlerts; };
        services.scrollingCaptureService = given;
        services.makeScrollingCaptureService = [this](const ScrollingCaptureConfig& config) {
            madeWith.push_back(config);
            made.push_back(std::make_shared<FakeScrollingService>());
            return made.back();
        };
        services.makeEditorViewModel = [this] {
            created = EditorViewModel::make();
            return created;
        };
        coordinator = std::make_unique<CaptureCoordinator>(std::move(services));
    }

    static CapturedImage tallImage() {
        QImage image(40, 900, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::darkCyan);
        return CapturedImage{Picture::fromPixels(image), QRectF(5, 6, 40, 900),
                             QDateTime::currentDateTime()};
    }
};

TEST(ScrollingCommand, EachCaptureGetsANewServiceWithTheFixedSettingsAndIsRefusedWhileOneRuns) {
    ScrollingFixture f;
    f.coordinator->startScrollingCapture();
    f.coordinator->startScrollingCapture(ScrollingCaptureMode::automatic);
    f.coordinator->startRegionCapture(); // no screen capture service: must not be reached
    ASSERT_EQ(f.made.size(), 1u);
    EXPECT_EQ(f.made[0]->modes, (std::vector<std::optional<ScrollingCaptureMode>>{std::nullopt}));
    const ScrollingCaptureConfig expected{0.2, 100, {0.52, 0.5, 0.05, 0.98, 100, 0.15}};
    EXPECT_EQ(f.madeWith[0], expected);
    EXPECT_TRUE(f.coordinator->isCapturing());

    f.made[0]->completions[0](std::unexpected(ScrollingCaptureError::Kind::cancelled));
    EXPECT_FALSE(f.coordinator->isCapturing());
    f.coordinator->startScrollingCapture(ScrollingCaptureMode::automatic);
    ASSERT_EQ(f.made.size(), 2u);
    EXPECT_EQ(f.made[1]->modes[0], ScrollingCaptureMode::automatic);
}

TEST(ScrollingCommand, AServiceGivenAtCreationRunsEveryCapture) {
    auto given = std::make_shared<FakeScrollingService>();
    ScrollingFixture f(given);
    for (int run = 0; run < 2; ++run) {
        f.coordinator->startScrollingCapture();
        given->completions.back()(std::unexpected(ScrollingCaptureError::Kind::cancelled));
    }
    EXPECT_EQ(given->modes.size(), 2u);
    EXPECT_TRUE(f.made.empty());
}

TEST(ScrollingCommand, StitchingOpensTheProcessingEditorOnceAndTheResultLoadsIntoIt) {
    ScrollingFixture f;
    f.coordinator->startScrollingCapture();
    auto& service = *f.made[0];
    service.observer(CaptureSessionState::Kind::capturing);
    EXPECT_TRUE(f.editors.opened.empty());
    service.observer(CaptureSessionState::Kind::stitching);
    service.observer(CaptureSessionState::Kind::stitching);
    ASSERT_EQ(f.editors.opened.size(), 1u);
    EXPECT_EQ(f.editors.current, f.created);
    EXPECT_TRUE(f.created->isProcessingCapture());

    const CapturedImage image = ScrollingFixture::tallImage();
    service.completions[0](image);
    EXPECT_EQ(f.editors.opened.size(), 1u); // the same editor, not a second one
    EXPECT_FALSE(f.created->isProcessingCapture());
    EXPECT_EQ(f.created->screenshot().size(), QSize(40, 900));
    EXPECT_EQ(f.coordinator->lastCapturedImage(), image);
    EXPECT_FALSE(f.coordinator->isCapturing());
    EXPECT_GE(f.editors.activations, 1);
    EXPECT_TRUE(f.alerts.empty());
}

TEST(ScrollingCommand, AResultWithoutStitchingStateStillOpensTheEditor) {
    ScrollingFixture f;
    f.coordinator->startScrollingCapture();
    f.made[0]->completions[0](ScrollingFixture::tallImage());
    ASSERT_EQ(f.editors.opened.size(), 1u);
    EXPECT_EQ(f.editors.current, f.created);
}

TEST(ScrollingCommand, FailuresCloseTheStitchingEditorAndReachTheUserByTheirKind) {
    struct Case {
        ScrollingCaptureError error;
        std::vector<QString> alerts;
        int permissionAlerts;
        bool lastErrorSet;
    };
    const Case cases[] = {
        {ScrollingCaptureError::Kind::cancelled, {}, 0, false},
        {ScrollingCaptureError::Kind::permissionDenied, {}, 1, true},
        {ScrollingCaptureError::Kind::accessibilityPermissionDenied,
         {"Scrolling Capture Error | " +
          ScrollingCaptureError(ScrollingCaptureError::Kind::accessibilityPermissionDenied)
              .message()},
         0,
         true},
        {ScrollingCaptureError::systemError("stream gone"),
         {"Scrolling Capture Error | System error: stream gone"},
         0,
         true},
    };
    for (const Case& c : cases) {
        for (bool stitched : {false, true}) {
            SCOPED_TRACE(c.error.message().toStdString() + (stitched ? " after stitching" : ""));
            ScrollingFixture f;
            f.coordinator->startScrollingCapture();
            if (stitched) {
                f.made[0]->observer(CaptureSessionState::Kind::stitching);
            }
            f.made[0]->completions[0](std::unexpected(c.error));
            EXPECT_EQ(f.editors.current, nullptr);
            EXPECT_EQ(f.alerts, c.alerts);
            EXPECT_EQ(f.permissionAlerts, c.permissionAlerts);
            EXPECT_EQ(f.coordinator->lastScrollingError().has_value(), c.lastErrorSet);
            EXPECT_FALSE(f.coordinator->isCapturing());
        }
    }
}

TEST(ScrollingCommand, TheServiceOutlivesItsOwnCompletionCall) {
    ScrollingFixture f;
    f.coordinator->startScrollingCapture();
    std::weak_ptr<FakeScrollingService> service = f.made[0];
    f.made.clear();
    service.lock()->completions[0](std::unexpected(ScrollingCaptureError::Kind::cancelled));
    EXPECT_FALSE(service.expired()); // still answering its own call
    QCoreApplication::processEvents();
    EXPECT_TRUE(service.expired());
}

} // namespace
} // namespace lumadex
