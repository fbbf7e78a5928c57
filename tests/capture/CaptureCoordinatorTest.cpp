// The capture coordinator: refused commands, error routing, the editor road's deferred steps,
// the delayed countdown, and copy and quick save with real files and the real clipboard.
#include "capture/CaptureCoordinator.h"
#include "CaptureRoadDoubles.h"
#include "TempDir.h"
#include "capture/ScreenCaptureServiceProtocol.h"
#include "editor/annotation-editing/AnnotationViewModel.h"
#include "render/ImageRendererServiceProtocol.h"

#include <QClipboard>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageReader>
#include <QProcess>
#include <QRandomGenerator>
#include <QTest>
#include <gtest/gtest.h>

namespace lumadex {
namespace {

using namespace std::chrono_literals;

struct FakeCaptureService final : ScreenCaptureServiceProtocol {
    std::vector<RegionCompletion> regions;
    std::vector<WindowCompletion> windows;
    void startRegionCapture(RegionCompletion completion) override {
        regions.push_back(std::move(completion));
    }
    void startWindowCapture(WindowCompletion completion) override {
        windows.push_back(std::move(completion));
    }
};

struct Toast {
    QString message;
    ToastType type;
    bool operator==(const Toast&) const = default;
};

struct CoordinatorFixture {
    std::shared_ptr<FakeCaptureService> service = std::make_shared<FakeCaptureService>();
    test::FakeEditors editors;
    test::FakeSettings settings;
    std::vector<Toast> toasts;
    std::vector<QString> alerts;
    int permissionAlerts = 0;
    std::unique_ptr<CaptureCoordinator> coordinator;

    explicit CoordinatorFixture(
        std::function<std::shared_ptr<ImageRendererServiceProtocol>()> renderer = {}) {
        CaptureCoordinatorServices services;
        services.screenCaptureService = service;
        services.editorWindowCoordinator = &editors;
        services.settings = &settings;
        services.makeRenderer = std::move(renderer);
        services.showToast = [this](const QString& m, ToastType t, double d) {
            EXPECT_EQ(d, 2.0);
            toasts.push_back({m, t});
        };
        services.showAlert = [this](const QString& title, const QString& text) {
            alerts.push_back(title + " | " + text);
        };
        services.showPermissionAlert = [this] { ++permissionAlerts; };
        coordinator = std::make_unique<CaptureCoordinator>(std::move(services));
    }

    static RegionCaptureOutcome outcome(CaptureAction action, QColor colour = Qt::green) {
        QImage image(64, 48, QImage::Format_ARGB32_Premultiplied);
        image.fill(colour);
        image.setPixelColor(3, 5, Qt::magenta);
        return RegionCaptureOutcome{CapturedImage{Picture::fromPixels(image),
                                                  QRectF(10, 20, 64, 48),
                                                  QDateTime::currentDateTime()},
                                    {},
                                    action,
                                    std::nullopt};
    }
};

TEST(CaptureCoordinator, ASecondCommandWhileCapturingDoesNothing) {
    CoordinatorFixture f;
    std::vector<bool> published;
    QObject::connect(f.coordinator.get(), &CaptureCoordinator::isCapturingChanged,
                     [&](bool value) { published.push_back(value); });
    f.coordinator->startRegionCapture();
    f.coordinator->startRegionCapture();
    f.coordinator->startWindowCapture();
    f.coordinator->startDelayedCapture(3, CaptureCoordinator::CaptureMode::region);
    EXPECT_EQ(f.service->regions.size(), 1u);
    EXPECT_TRUE(f.service->windows.empty());
    EXPECT_FALSE(f.coordinator->isCountingDown());
    EXPECT_TRUE(f.coordinator->isCapturing());
    f.service->regions[0](std::unexpected(CaptureError(CaptureError::Kind::cancelled)));
    EXPECT_FALSE(f.coordinator->isCapturing());
    EXPECT_EQ(published, (std::vector<bool>{true, false}));
    f.coordinator->startWindowCapture();
    EXPECT_EQ(f.service->windows.size(), 1u);
}

TEST(CaptureCoordinator, FailuresReachTheUserByTheirKind) {
    struct Case {
        CaptureError error;
        std::vector<QString> alerts;
        int permissionAlerts;
        bool lastErrorSet;
    };
    const Case cases[] = {
        {CaptureError::Kind::cancelled, {}, 0, false},
        {CaptureError::Kind::permissionDenied, {}, 1, true},
        {CaptureError::Kind::captureTimeout,
         {"Capture Error | Capture timed out. Please try again."},
         0,
         true},
        {CaptureError::Kind::invalidRegion, {"Capture Error | Invalid region selected"}, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.error.message().toStdString());
        CoordinatorFixture f;
        f.coordinator->startRegionCapture();
        f.service->regions[0](std::unexpected(c.error));
        EXPECT_EQ(f.alerts, c.alerts);
        EXPECT_EQ(f.permissionAlerts, c.permissionAlerts);
        EXPECT_EQ(f.coordinator->lastError().has_value(), c.lastErrorSet);
        EXPECT_FALSE(f.coordinator->isCapturing());
        EXPECT_TRUE(f.editors.opened.empty());
    }
}

TEST(CaptureCoordinator, DeferredStepsRunAfterTheLoadInOrderOnTheEditorCurrentWhenScheduled) {
    CoordinatorFixture f;
    f.settings.settings.autoRedactOnCapture = true;
    RegionCaptureOutcome edit = CoordinatorFixture::outcome(CaptureAction::edit);
    edit.annotations = {AnyAnnotation{}};
    edit.initialTool = AnnotationTool::highlighter;
    f.coordinator->handleRegionOutcome(edit);
    // A second editor opens before the first one's steps have run: they still reach the first.
    f.coordinator->handleRegionOutcome(CoordinatorFixture::outcome(CaptureAction::ocr));
    EXPECT_TRUE(f.editors.log.empty()) << "nothing runs before the event loop turns";
    QCoreApplication::processEvents();
    EXPECT_EQ(f.editors.log, (std::vector<std::string>{"e1:load", "e1:annotations", "e1:redact",
                                                       "e2:load", "e2:redact", "e2:ocr"}));
    auto& first = *f.editors.opened[0];
    EXPECT_TRUE(first.isAnnotationMode());
    EXPECT_EQ(first.annotationVM().currentTool(), AnnotationTool::highlighter);
    EXPECT_EQ(first.annotationVM().annotations().size(), 1u);
    EXPECT_FALSE(f.editors.opened[1]->isAnnotationMode()) << "OCR drops the annotations";
    EXPECT_EQ(f.editors.activations, 2);
    ASSERT_TRUE(f.coordinator->lastCapturedImage().has_value());
}

TEST(CaptureCoordinator, WithoutAutomaticRedactionAndAfterTheEditorIsGoneNothingIsAsked) {
    CoordinatorFixture f;
    f.coordinator->handleRegionOutcome(CoordinatorFixture::outcome(CaptureAction::ocr));
    f.editors.current.reset();
    f.editors.opened.clear(); // the editor's view model is released before its steps run
    QCoreApplication::processEvents();
    EXPECT_TRUE(f.editors.log.empty());
}

TEST(CaptureCoordinator, AWindowCaptureOpensTheEditorWithRedactionWhenOn) {
    CoordinatorFixture f;
    f.settings.settings.autoRedactOnCapture = true;
    f.coordinator->startWindowCapture();
    f.service->windows[0](CoordinatorFixture::outcome(CaptureAction::edit).capturedImage);
    QCoreApplication::processEvents();
    EXPECT_EQ(f.editors.log, (std::vector<std::string>{"e1:load", "e1:redact"}));
    EXPECT_FALSE(f.coordinator->isCapturing());
}

TEST(CaptureCoordinator, DelayedCaptureCountsDownInWholeSeconds) {
    CoordinatorFixture f;
    std::vector<std::pair<int, qint64>> steps;
    QElapsedTimer clock;
    clock.start();
    QObject::connect(f.coordinator.get(), &CaptureCoordinator::countdownRemainingChanged,
                     [&](int value) { steps.emplace_back(value, clock.elapsed()); });
    f.coordinator->startDelayedCapture(2, CaptureCoordinator::CaptureMode::window);
    EXPECT_TRUE(f.coordinator->isCountingDown());
    f.coordinator->startDelayedCapture(5, CaptureCoordinator::CaptureMode::region); // ignored
    EXPECT_FALSE(f.coordinator->isCapturing());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !f.service->windows.empty(); }, 5000));
    EXPECT_TRUE(f.service->regions.empty());
    EXPECT_FALSE(f.coordinator->isCountingDown());
    ASSERT_EQ(steps.size(), 4u); // 2 (command), 2, 1, 0
    EXPECT_EQ(steps[1].first, 2);
    EXPECT_EQ(steps[2].first, 1);
    EXPECT_EQ(steps[3].first, 0);
    EXPECT_GE(steps[2].second - steps[1].second, 950);
    EXPECT_GE(steps[3].second - steps[2].second, 950);
}

TEST(CaptureCoordinator, ACaptureRunningWhenTheCountdownEndsDropsTheDelayedOne) {
    CoordinatorFixture f;
    f.coordinator->setCountdownInterval(10ms);
    f.coordinator->startDelayedCapture(3, CaptureCoordinator::CaptureMode::window);
    f.coordinator->startRegionCapture(); // runs at once
    ASSERT_TRUE(QTest::qWaitFor([&] { return !f.coordinator->isCountingDown(); }, 2000));
    EXPECT_EQ(f.service->regions.size(), 1u);
    EXPECT_TRUE(f.service->windows.empty());
}

TEST(CaptureCoordinator, QuickSaveNumbersFilesAndNeverOverwrites) {
    CoordinatorFixture f;
    test::TempDir folder;
    f.settings.settings.defaultSavePath = folder.path();
    f.settings.settings.defaultExportFormat = ExportFormat::png;
    const QString date = QDate::currentDate().toString(Qt::ISODate);
    const RegionCaptureOutcome save = CoordinatorFixture::outcome(CaptureAction::save);
    f.coordinator->handleRegionOutcome(save);
    f.coordinator->handleRegionOutcome(save);
    const QStringList names = {"Lumadex_" + date + "_001.png", "Lumadex_" + date + "_002.png"};
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), names);
    EXPECT_EQ(f.toasts, (std::vector<Toast>{{"Saved to " + names[0], ToastType::success},
                                            {"Saved to " + names[1], ToastType::success}}));
    for (const QString& name : names) {
        QImage decoded(folder.filePath(name));
        ASSERT_FALSE(decoded.isNull()) << name.toStdString();
        EXPECT_EQ(decoded.convertToFormat(QImage::Format_ARGB32_Premultiplied),
                  save.capturedImage.image.pixels);
    }
    EXPECT_TRUE(f.editors.opened.empty());
    EXPECT_FALSE(f.coordinator->lastCapturedImage().has_value());
}

TEST(CaptureCoordinator, QuickSaveUsesTheFormatsExtensionAndFailsVisiblyWithoutAFolder) {
    CoordinatorFixture f;
    test::TempDir folder;
    f.settings.settings.defaultSavePath = folder.path();
    f.settings.settings.defaultExportFormat = ExportFormat::jpeg;
    f.coordinator->handleRegionOutcome(CoordinatorFixture::outcome(CaptureAction::save));
    const QStringList files = QDir(folder.path()).entryList(QDir::Files);
    ASSERT_EQ(files.size(), 1);
    EXPECT_TRUE(files[0].endsWith(".jpeg"));
    EXPECT_EQ(QImageReader(folder.filePath(files[0])).format(), "jpeg");

    f.settings.settings.defaultSavePath = folder.filePath("missing");
    f.coordinator->handleRegionOutcome(CoordinatorFixture::outcome(CaptureAction::save));
    EXPECT_EQ(f.toasts.back(), (Toast{"Save failed: No such file or directory", ToastType::error}));
    EXPECT_FALSE(QDir(folder.filePath("missing")).exists()) << "a folder the user chose";
}

TEST(CaptureCoordinator, QuickSaveOfATallCaptureAsWebPSaysWhyAndWritesNothingWhilePngWorks) {
    CoordinatorFixture f;
    test::TempDir folder;
    f.settings.settings.defaultSavePath = folder.path();
    QImage tall(1680, 20000, QImage::Format_ARGB32_Premultiplied);
    tall.fill(Qt::white);
    const CapturedImage capture{Picture::fromPixels(tall), QRectF(0, 0, 1680, 20000),
                                QDateTime::currentDateTime()};

    f.settings.settings.defaultExportFormat = ExportFormat::webp;
    f.coordinator->quickSave(capture);
    EXPECT_EQ(f.toasts.back(), (Toast{"Save failed: WebP images can be at most 16383 pixels wide "
                                      "and high. Please export as PNG or JPEG.",
                                      ToastType::error}));
    EXPECT_TRUE(QDir(folder.path()).entryList(QDir::Files).isEmpty());

    f.settings.settings.defaultExportFormat = ExportFormat::png;
    f.coordinator->quickSave(capture);
    EXPECT_EQ(f.toasts.back().type, ToastType::success);
    const QStringList files = QDir(folder.path()).entryList(QDir::Files);
    ASSERT_EQ(files.size(), 1);
    EXPECT_EQ(QImageReader(folder.filePath(files[0])).size(), QSize(1680, 20000));
}

TEST(CaptureCoordinator, CopyPutsTheImageOnTheClipboard) {
    CoordinatorFixture f;
    const RegionCaptureOutcome copy = CoordinatorFixture::outcome(CaptureAction::copy, Qt::cyan);
    f.coordinator->handleRegionOutcome(copy);
    EXPECT_EQ(f.toasts, (std::vector<Toast>{{"Copied to clipboard", ToastType::success}}));
    const QImage pasted = QGuiApplication::clipboard()->image();
    ASSERT_FALSE(pasted.isNull());
    EXPECT_EQ(pasted.convertToFormat(QImage::Format_ARGB32_Premultiplied),
              copy.capturedImage.image.pixels);
}

struct FailingRenderer final : ImageRendererServiceProtocol {
    QFuture<RenderResult> renderComposite(const Picture&, const BackdropSettings&,
                                          const MockupSettings&, FrameStyle, double, QSizeF, double,
                                          const std::vector<AnyAnnotation>&) override {
        return {};
    }
    std::expected<void, ExportError> exportImage(const Picture&, const QString&,
                                                 ExportFormat) override {
        return std::unexpected(ExportError::fileWriteFailed(QStringLiteral("x")));
    }
    std::expected<void, ExportError> copyToClipboard(const Picture&) override {
        return std::unexpected(ExportError::clipboardFailed());
    }
};

TEST(CaptureCoordinator, AFailedCopyOrWriteShowsAnErrorNeverSuccessAndLeavesNoFile) {
    CoordinatorFixture f([] { return std::make_shared<FailingRenderer>(); });
    test::TempDir folder;
    f.settings.settings.defaultSavePath = folder.path();
    f.coordinator->handleRegionOutcome(CoordinatorFixture::outcome(CaptureAction::copy));
    f.coordinator->handleRegionOutcome(CoordinatorFixture::outcome(CaptureAction::save));
    EXPECT_EQ(f.toasts,
              (std::vector<Toast>{{"Copy failed", ToastType::error},
                                  {"Save failed: Failed to write file: x", ToastType::error}}));
    EXPECT_TRUE(QDir(folder.path()).entryList(QDir::Files).empty());
}

// A home of its own for the default save folder (its Desktop), restored afterwards.
class TemporaryHome {
public:
    TemporaryHome() : home_(qgetenv("HOME")), config_(qgetenv("XDG_CONFIG_HOME")) {
        qputenv("HOME", dir.path().toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", dir.filePath("config").toLocal8Bit());
    }
    ~TemporaryHome() {
        qputenv("HOME", home_);
        qputenv("XDG_CONFIG_HOME", config_);
    }
    test::TempDir dir;

private:
    QByteArray home_, config_;
};

TEST(CaptureCoordinator, QuickSaveCreatesTheDefaultDesktopFolderWhenMissing) {
    TemporaryHome home;
    CoordinatorFixture f;
    const QString desktop = AppSettings::defaultSaveDirectoryPath();
    ASSERT_EQ(desktop, home.dir.filePath("Desktop"));
    ASSERT_FALSE(QFileInfo::exists(desktop));
    f.settings.settings.defaultSavePath = desktop;
    f.coordinator->handleRegionOutcome(CoordinatorFixture::outcome(CaptureAction::save));
    ASSERT_EQ(f.toasts.size(), 1u);
    EXPECT_EQ(f.toasts[0].type, ToastType::success) << f.toasts[0].message.toStdString();
    EXPECT_EQ(QDir(desktop).entryList(QDir::Files).size(), 1);
}

// A small file system of its own that a noisy image cannot fit in.
class FullFileSystem {
public:
    FullFileSystem() {
        mounted_ =
            QProcess::execute("mount", {"-t", "tmpfs", "-o", "size=16k", "tmpfs", dir.path()}) == 0;
    }
    ~FullFileSystem() {
        if (mounted_) {
            QProcess::execute("umount", {dir.path()});
        }
    }
    bool mounted() const { return mounted_; }
    test::TempDir dir;

private:
    bool mounted_ = false;
};

TEST(CaptureCoordinator, AFullDiskSaysSoInTheToastAndLeavesNoFile) {
    FullFileSystem disk;
    if (!disk.mounted()) {
        GTEST_SKIP() << "mounting a small tmpfs needs root";
    }
    CoordinatorFixture f;
    f.settings.settings.defaultSavePath = disk.dir.path();
    RegionCaptureOutcome save = CoordinatorFixture::outcome(CaptureAction::save);
    QImage noise(200, 200, QImage::Format_ARGB32_Premultiplied); // about 120 KB as PNG
    QRandomGenerator random(22);
    for (int y = 0; y < noise.height(); ++y) {
        for (int x = 0; x < noise.width(); ++x) {
            noise.setPixel(x, y, 0xFF000000u | (random.generate() & 0xFFFFFFu));
        }
    }
    save.capturedImage.image = Picture::fromPixels(noise);
    f.coordinator->handleRegionOutcome(save);
    EXPECT_EQ(f.toasts,
              (std::vector<Toast>{{"Save failed: No space left on device", ToastType::error}}));
    EXPECT_TRUE(QDir(disk.dir.path()).entryList(QDir::Files).empty());
}

} // namespace
} // namespace lumadex
