#pragma once

#include "capture/CaptureOverlayFactory.h"
#include "capture/EditorWindowCoordinatorProtocol.h"
#include "capture/ScreenSnapshotProviderProtocol.h"
#include "editor/core/EditorViewModel.h"
#include "model/AppSettingsServiceProtocol.h"

#include <QImage>
#include <memory>
#include <string>
#include <vector>

namespace lumadex::test {

struct FakeOverlay final : CaptureOverlay {
    bool* closed;
    const bool* onScreen = nullptr;
    explicit FakeOverlay(bool* flag, const bool* shown = nullptr) : closed(flag), onScreen(shown) {}
    void close() override { *closed = true; }
    bool isOnScreen() const override { return onScreen != nullptr && *onScreen && !*closed; }
};

// Records the selection windows the service opens and lets the test report their results.
struct FakeOverlayFactory final : CaptureOverlayFactory {
    std::function<void(const RegionCaptureResult&)> regionCompletion;
    std::function<void(const WindowCaptureResult&)> windowCompletion;
    RegionCaptureOptions lastOptions;
    int regionWindows = 0;
    bool overlayClosed = false;
    // Whether the windows made from now on count as shown on screen.
    bool overlayOnScreen = false;

    std::unique_ptr<CaptureOverlay>
    beginRegionSelection(const RegionCaptureOptions& options,
                         std::function<void(const RegionCaptureResult&)> completion) override {
        ++regionWindows;
        lastOptions = options;
        overlayClosed = false;
        regionCompletion = std::move(completion);
        return std::make_unique<FakeOverlay>(&overlayClosed, &overlayOnScreen);
    }
    std::unique_ptr<CaptureOverlay>
    beginWindowPick(std::function<void(const WindowCaptureResult&)> completion) override {
        overlayClosed = false;
        windowCompletion = std::move(completion);
        return std::make_unique<FakeOverlay>(&overlayClosed, &overlayOnScreen);
    }
};

// A provider answering with a solid image of the rectangle's size (scale 2), recording whether
// the selection window was already closed when it was asked.
struct FakeProvider final : ScreenSnapshotProviderProtocol {
    FakeOverlayFactory* factory = nullptr;
    std::vector<bool> overlayClosedAtCapture;
    std::optional<CaptureError> failure;

    std::expected<QImage, CaptureError> captureRegion(const QRectF& rect) override {
        overlayClosedAtCapture.push_back(factory != nullptr && factory->overlayClosed);
        if (failure) {
            return std::unexpected(*failure);
        }
        QImage image(rect.size().toSize() * 2, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::red);
        return image;
    }
    std::expected<QImage, CaptureError> captureWindow(const WindowInfo& window, double) override {
        return captureRegion(window.bounds);
    }
    std::expected<QImage, CaptureError> captureDisplay(const ScreenDisplay&) override {
        return std::unexpected(CaptureError(CaptureError::Kind::invalidRegion));
    }
    double displayInfo(const QRectF&) const override { return 2.0; }
};

struct FakeSettings final : AppSettingsServiceProtocol {
    AppSettings settings;
    AppSettings loadSettings() override { return settings; }
    void saveSettings(const AppSettings& value) override { settings = value; }
};

// An editor view model that logs the deferred steps it receives, tagged with its own name.
struct RecordingViewModel final : EditorViewModel {
    std::string name;
    std::vector<std::string>* log;
    RecordingViewModel(std::string n, std::vector<std::string>* l) : name(std::move(n)), log(l) {}

    void loadCapture(const QImage& image, const QRectF& rect, const QDateTime& date) override {
        log->push_back(name + ":load");
        EditorViewModel::loadCapture(image, rect, date);
    }
    void addAnnotations(const std::vector<AnyAnnotation>& annotations) override {
        log->push_back(name + ":annotations");
        EditorViewModel::addAnnotations(annotations);
    }
    void performOCR() override { log->push_back(name + ":ocr"); }
    void autoRedact() override { log->push_back(name + ":redact"); }
};

// Opens "editors" as recording view models named e1, e2, ... whose capture loads on a later
// turn, as the real coordinator's do.
struct FakeEditors final : EditorWindowCoordinatorProtocol {
    std::vector<std::string> log;
    std::shared_ptr<EditorViewModel> current;
    std::vector<std::shared_ptr<EditorViewModel>> opened;
    int activations = 0;

    void openEditor(const CapturedImage& capture) override {
        auto viewModel =
            std::make_shared<RecordingViewModel>("e" + std::to_string(opened.size() + 1), &log);
        EditorViewModel::scheduleLoad(viewModel, capture.image.scaledImage(), capture.captureRect,
                                      capture.captureDate);
        openEditorWithViewModel(viewModel);
    }
    void openEditorWithViewModel(std::shared_ptr<EditorViewModel> viewModel) override {
        current = viewModel;
        opened.push_back(viewModel);
    }
    void closeEditor(bool) override { current.reset(); }
    std::shared_ptr<EditorViewModel> currentEditorViewModel() const override { return current; }
    bool isEditorOpen() const override { return current != nullptr; }
    void activateApplication() override { ++activations; }
};

} // namespace lumadex::test
