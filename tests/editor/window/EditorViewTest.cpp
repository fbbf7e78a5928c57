#include "QtPrinters.h"

#include "ManualDelayClock.h"
#include "TempDir.h"
#include "WindowTestSupport.h"
#include "editor/core/EditorViewModel.h"
#include "editor/window/CanvasAreaGeometry.h"
#include "editor/window/CanvasAreaView.h"
#include "editor/window/EditorView.h"
#include "editor/window/OCRResultsSheet.h"
#include "editor/window/ToastModifier.h"
#include "ocr/OCRResultsPanel.h"
#include "platform/UserDefaults.h"

#include <QDialog>
#include <QGraphicsView>
#include <QTest>
#include <gtest/gtest.h>

namespace lumadex {
namespace {

QWidget* standIn(const char* name, QSize size) {
    auto* widget = new QWidget();
    widget->setObjectName(QString::fromLatin1(name));
    widget->setFixedSize(size);
    return widget;
}

TEST(CanvasAreaGeometry, ThePanelFollowsTheDisplayedCanvasWidth) {
    const struct {
        QSizeF area;
        double panels;
        QSizeF canvas;
        double expected;
    } cases[] = {
        {{1200, 800}, 0, {1000, 600}, 1020},
        {{1200, 800}, 0, {2000, 1000}, 1140}, // shown at 0.56
        {{1200, 800}, 0, {300, 200}, 520},
        {{1200, 800}, 0, {0, 0}, 520},
        {{300, 800}, 0, {0, 0}, 276},
        {{20, 800}, 0, {0, 0}, 0},
        {{400, 800}, 0, {1000, 600}, 376},
        {{400, 800}, 0, {100, 100}, 376},
        {{1200, 800}, 400, {2000, 1000}, 660}, // the panels take height: s = 0.32
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(canvas_area::annotationPanelWidth(c.area, c.panels, c.canvas), c.expected, 1e-9)
            << c.area.width() << "x" << c.area.height() << " canvas " << c.canvas.width();
    }
}

// The root view with stand-ins in every place and copies that finish when the test says so.
class EditorViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        viewModel = std::make_shared<EditorViewModel>(EditorServices{.userDefaults = &defaults});
        parts.canvas = [](EditorViewModel&) { return standIn("canvas", {10, 10}); };
        parts.annotationPanel = [this](EditorViewModel&, std::function<void()> onExit) {
            exitAnnotationMode = std::move(onExit);
            return standIn("annotationPanel", {300, 40});
        };
        parts.colorPickerPanel = [](EditorViewModel&) {
            return standIn("colorPickerPanel", {200, 60});
        };
        parts.batchQueue = [this](EditorViewModel&) { return batchQueue = new QWidget(); };
        parts.rightPanel = [this](EditorViewModel&) { return rightPanel = new QWidget(); };
        environment = {.layout = &layout,
                       .clock = &clock,
                       .shareFolder = dir.filePath(QStringLiteral("share")),
                       .openUrl = [](const QUrl&) { return true; },
                       .copy = [this] { return copies.start(); }};
    }
    void build() {
        view = new EditorView(viewModel, parts, environment, &window);
        window.resize(1200, 800);
        view->resize(1200, 800);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
    const std::optional<ToastData>& toast() const { return view->toast().toast(); }

    test::TempDir dir;
    UserDefaults defaults{dir.filePath(QStringLiteral("defaults.ini"))};
    std::shared_ptr<EditorViewModel> viewModel;
    WindowLayoutManager layout;
    test::ManualDelayClock clock;
    test::PendingOperations<ExportResult> copies;
    EditorViewParts parts;
    EditorViewEnvironment environment;
    std::function<void()> exitAnnotationMode;
    QWidget* batchQueue = nullptr;
    QWidget* rightPanel = nullptr;
    QWidget window;
    EditorView* view = nullptr;
};

TEST_F(EditorViewTest, MinimumSizeAndSidePanelWidthsFollowTheLayoutMode) {
    viewModel->batchProcessorVM().setIsBatchMode(true);
    viewModel->setIsRightPanelExpanded(true);
    build();
    EXPECT_EQ(view->objectName(), "editor.root");
    viewModel->setIsRightPanelExpanded(false);
    viewModel->batchProcessorVM().setIsBatchMode(false);
    EXPECT_FALSE(rightPanel->isVisible());
    EXPECT_FALSE(batchQueue->isVisible());
    viewModel->setIsRightPanelExpanded(true);
    viewModel->batchProcessorVM().setIsBatchMode(true);
    const struct {
        WindowLayoutMode mode;
        QSize minimum;
        int batchQueue, rightPanel;
    } cases[] = {
        {WindowLayoutMode::compact, {800, 500}, 160, 240},
        {WindowLayoutMode::standard, {900, 500}, 160, 240},
        {WindowLayoutMode::large, {960, 500}, 200, 280},
    };
    for (const auto& c : cases) {
        layout.setCurrentMode(c.mode);
        EXPECT_EQ(view->minimumSize(), c.minimum);
        ASSERT_TRUE(batchQueue->isVisible() && rightPanel->isVisible());
        EXPECT_EQ(batchQueue->width(), c.batchQueue);
        EXPECT_EQ(rightPanel->width(), c.rightPanel);
    }
}

TEST_F(EditorViewTest, TheFloatingPanelsPushTheCanvasDown) {
    build();
    CanvasAreaView& area = view->canvasArea();
    EXPECT_EQ(area.canvas()->y(), 0);
    viewModel->setIsAnnotationMode(true);
    QCoreApplication::processEvents();
    EXPECT_EQ(area.floatingPanelsHeight(), 40 + 12);
    viewModel->colorPickerVM().setColorPickingMode(true);
    QCoreApplication::processEvents();
    EXPECT_EQ(area.floatingPanelsHeight(), 40 + 60 + 8 + 12);
    EXPECT_EQ(area.canvas()->y(), 120);
    EXPECT_LT(area.annotationPanel()->y(), area.colorPickerPanel()->y()) << "annotation first";

    viewModel->setIsAnnotationMode(false);
    QCoreApplication::processEvents();
    EXPECT_FALSE(area.annotationPanel()->isVisible());
    EXPECT_EQ(area.floatingPanelsHeight(), 60 + 12) << "the colour panel stays";
    viewModel->colorPickerVM().setColorPickingMode(false);
    EXPECT_EQ(area.floatingPanelsHeight(), 0);
    EXPECT_EQ(area.canvas()->y(), 0);

    viewModel->setIsAnnotationMode(true);
    QCoreApplication::processEvents();
    viewModel->setIsAnnotationPanelPresentationDeferred(true);
    EXPECT_EQ(area.floatingPanelsHeight(), 0) << "deferred with the colour picker closed";
    viewModel->setIsAnnotationPanelPresentationDeferred(false);
    QCoreApplication::processEvents();
    ASSERT_TRUE(exitAnnotationMode);
    exitAnnotationMode();
    EXPECT_FALSE(viewModel->isAnnotationMode());
}

TEST_F(EditorViewTest, MessagesOfTheEditorAndOcrShowOnceAndAreCleared) {
    build();
    const struct {
        const char* what;
        std::function<void()> set;
        std::function<bool()> cleared;
        ToastData shown;
    } cases[] = {
        {"view model toast",
         [&] { viewModel->setToastMessage(QStringLiteral("Redacted 3 sensitive items")); },
         [&] { return !viewModel->toastMessage(); },
         {ToastType::success, "Redacted 3 sensitive items", 2.0}},
        {"view model error",
         [&] { viewModel->setErrorMessage(QStringLiteral("Failed to pin screenshot: x")); },
         [&] { return !viewModel->errorMessage(); },
         {ToastType::error, "Failed to pin screenshot: x", 4.0}},
        {"OCR success",
         [&] { viewModel->ocrVM().setSuccessMessage(QStringLiteral("Text copied")); },
         [&] { return !viewModel->ocrVM().successMessage(); },
         {ToastType::success, "Text copied", 2.0}},
        {"OCR error",
         [&] { viewModel->ocrVM().setErrorMessage(QStringLiteral("No text found")); },
         [&] { return !viewModel->ocrVM().errorMessage(); },
         {ToastType::error, "No text found", 4.0}},
        {"OCR scanning",
         [&] { viewModel->ocrVM().setIsScanning(true); },
         [] { return true; },
         {ToastType::info, "Scanning text...", 3.0}},
    };
    for (const auto& c : cases) {
        view->toast().setToast(std::nullopt);
        int shown = 0;
        const auto count = QObject::connect(&view->toast(), &ToastModifier::toastChanged,
                                            [&] { shown += view->toast().toast() ? 1 : 0; });
        c.set();
        EXPECT_EQ(toast(), c.shown) << c.what;
        QCoreApplication::processEvents();
        EXPECT_TRUE(c.cleared()) << c.what << " is cleared on the next turn";
        EXPECT_EQ(shown, 1) << c.what << ": the clearing shows nothing";
        QObject::disconnect(count);
    }
    view->toast().setToast(std::nullopt);
    viewModel->ocrVM().setIsScanning(false);
    EXPECT_FALSE(toast().has_value()) << "the end of a scan shows nothing";
}

TEST_F(EditorViewTest, CopyFromTheMenuShowsOnlyTheLatestCopysToast) {
    build();
    view->performCopy();
    EXPECT_EQ(copies.started(), 0u) << "no screenshot: nothing happens";

    test::loadPlainCapture(*viewModel);
    view->performCopy();
    view->performCopy();
    ASSERT_EQ(copies.started(), 2u);
    copies.finish(0, std::unexpected(ExportError::clipboardFailed()));
    EXPECT_FALSE(toast().has_value()) << "the first copy was cancelled";
    copies.finish(1, ExportResult{});
    EXPECT_EQ(toast(), (ToastData{ToastType::success, "Copied to clipboard", 2.0}));

    view->performCopy();
    copies.finish(2, std::unexpected(ExportError::clipboardFailed()));
    EXPECT_EQ(toast(),
              (ToastData{ToastType::error, "Copy failed: Failed to copy to clipboard", 4.0}));

    view->performCopy();
    window.hide();
    EXPECT_FALSE(view->isViewActive());
    view->toast().setToast(std::nullopt);
    copies.finish(3, ExportResult{});
    EXPECT_FALSE(toast().has_value()) << "the view left the screen";
    view->performCopy();
    EXPECT_EQ(copies.started(), 4u) << "an inactive view copies nothing";
}

TEST_F(EditorViewTest, TheResultsPanelIsASheetWhileTheFlagIsUp) {
    std::vector<OCRResultsPanel*> panels;
    parts.ocrResultsPanel = [&panels](OCRViewModel& ocr, std::function<void()> close) {
        panels.push_back(new OCRResultsPanel(ocr, std::move(close)));
        return panels.back();
    };
    build();
    OCRViewModel& ocr = viewModel->ocrVM();
    ocr.setResults(
        {{QUuid::createUuid(), QStringLiteral("alpha"), QRectF(0, 0, 1, 0.1), 1, false}});
    EXPECT_EQ(view->ocrResultsSheet().sheet(), nullptr);

    ocr.setShowResultsPanel(true);
    QPointer<QDialog> sheet = view->ocrResultsSheet().sheet();
    ASSERT_TRUE(sheet);
    EXPECT_TRUE(sheet->isVisible());
    ASSERT_EQ(panels.size(), 1u);
    panels[0]->setDisplayMode(OCRDisplayMode::blocks);
    panels[0]->closeButton()->click();
    EXPECT_FALSE(ocr.showResultsPanel());
    EXPECT_FALSE(sheet && sheet->isVisible());

    // Reopened: a new panel, on the full text again; Escape closes it like its close button.
    ocr.setShowResultsPanel(true);
    ASSERT_EQ(panels.size(), 2u);
    EXPECT_EQ(panels[1]->displayMode(), OCRDisplayMode::fullText);
    view->ocrResultsSheet().sheet()->reject();
    EXPECT_FALSE(ocr.showResultsPanel());
    QTest::qWait(10);
    EXPECT_EQ(view->ocrResultsSheet().sheet(), nullptr);
}

} // namespace
} // namespace lumadex

namespace lumadex {
namespace {

// A graphics-view canvas takes every drag by default and refuses files; the window's drop
// handler must get them instead.
TEST(EditorViewDropsTest, TheCanvasLeavesDroppedFilesToTheWindow) {
    test::TempDir dir;
    UserDefaults defaults{dir.filePath(QStringLiteral("defaults.ini"))};
    auto viewModel = std::make_shared<EditorViewModel>(EditorServices{.userDefaults = &defaults});
    QGraphicsView* canvas = nullptr;
    EditorViewParts parts;
    parts.canvas = [&canvas](EditorViewModel&) { return canvas = new QGraphicsView(); };
    EditorView view(viewModel, parts);
    ASSERT_NE(canvas, nullptr);
    EXPECT_FALSE(canvas->acceptDrops());
    EXPECT_FALSE(canvas->viewport()->acceptDrops());
}

} // namespace
} // namespace lumadex
