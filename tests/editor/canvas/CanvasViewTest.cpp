#include "QtPrinters.h"

#include "CanvasViewFixture.h"
#include "editor/annotation-editing/AnnotationViewModel.h"
#include "editor/canvas/CanvasContainerView.h"
#include "editor/canvas/OCRLayer.h"
#include "editor/colors/ColorPickerViewModel.h"
#include "ocr/OCRViewModel.h"

#include <QSignalSpy>

#include <limits>

namespace lumadex {
namespace {

using test::solidImage;

class CanvasViewTest : public test::CanvasViewFixture {};

TEST_F(CanvasViewTest, ANewScreenshotOfAnotherSizeSetsTheCanvasSizeOnceAndRefits) {
    viewModel->setScreenshot(solidImage({1920, 1080}, Qt::red));
    makeView({1000, 800});
    EXPECT_EQ(viewModel->canvasState().canvasSize, QSizeF(1920, 1080));
    EXPECT_EQ(view->stableScaledCanvasSize(), QSizeF(920, 517.5));

    QSignalSpy canvasChanges(viewModel.get(), &EditorViewModel::canvasStateChanged);
    const bool couldUndo = viewModel->canUndo();
    viewModel->setScreenshot(solidImage({800, 1200}, Qt::red, 2)); // 400 x 600 points
    EXPECT_EQ(canvasChanges.count(), 1);
    EXPECT_EQ(viewModel->canvasState().canvasSize, QSizeF(400, 600));
    EXPECT_EQ(view->stableScaledCanvasSize(), QSizeF(400, 600));
    EXPECT_EQ(viewModel->canUndo(), couldUndo) << "no undo step for following the screenshot";

    viewModel->setScreenshot(solidImage({800, 1200}, Qt::blue, 2));
    viewModel->setScreenshot(QImage());
    EXPECT_EQ(canvasChanges.count(), 1) << "same size, or no screenshot: nothing is written";
}

// An edit reopened from the history arrives with its canvas at an aspect ratio: the canvas keeps
// it, and a screenshot of another size gets a canvas at the same ratio.
TEST_F(CanvasViewTest, TheCanvasFollowingTheScreenshotKeepsTheAspectRatio) {
    CanvasState stored = viewModel->canvasState();
    stored.aspectRatio = AspectRatio{QStringLiteral("1:1"), 1};
    stored.canvasSize = QSizeF(1600, 1600);
    viewModel->setCanvasState(stored);
    viewModel->setScreenshot(solidImage({1600, 900}, Qt::red));
    makeView({1000, 800});
    EXPECT_EQ(viewModel->canvasState().canvasSize, QSizeF(1600, 1600));

    viewModel->setScreenshot(solidImage({400, 800}, Qt::red));
    EXPECT_EQ(viewModel->canvasState().canvasSize, QSizeF(800, 800));
}

TEST_F(CanvasViewTest, ResizingDuringAMoveOrResizeRefitsOnlyOnRelease) {
    viewModel->setScreenshot(solidImage({1920, 1080}, Qt::red));
    makeView({1000, 800});
    AnnotationViewModel& annotations = viewModel->annotationVM();
    for (auto setGesture : {&AnnotationViewModel::setDraggingAnnotation,
                            &AnnotationViewModel::setResizingViaControlPoint}) {
        const QSizeF before = view->stableScaledCanvasSize();
        const QSizeF area =
            view->containerSize() == QSizeF(1000, 800) ? QSizeF(1400, 1000) : QSizeF(1000, 800);
        (annotations.*setGesture)(true);
        view->setContainerSize(area);
        EXPECT_EQ(view->stableScaledCanvasSize(), before);
        (annotations.*setGesture)(false);
        EXPECT_EQ(view->stableScaledCanvasSize(), canvasgeometry::fittedSize({1920, 1080}, area));
    }
}

TEST_F(CanvasViewTest, ContainerChangesOfOnePointAreIgnoredUntilAnnotationModeRefits) {
    viewModel->setScreenshot(solidImage({1920, 1080}, Qt::red));
    makeView({1000, 800});
    view->setContainerSize({999, 800});
    EXPECT_EQ(view->stableScaledCanvasSize(), QSizeF(920, 517.5));
    view->setHoveringInactiveAnnotation(true);
    viewModel->setIsAnnotationMode(true);
    EXPECT_EQ(view->stableScaledCanvasSize(), canvasgeometry::fittedSize({1920, 1080}, {999, 800}));
    EXPECT_FALSE(view->isHoveringInactiveAnnotation());
}

TEST_F(CanvasViewTest, TheAnnotationEngineGetsTheMappingWheneverTheScreenshotMoves) {
    viewModel->setScreenshot(solidImage({1000, 600}, Qt::red));
    makeView({580, 380}); // displayed at half size
    const AnnotationViewModel& annotations = viewModel->annotationVM();
    ASSERT_TRUE(annotations.canvasToImageMapping());
    // The engine reads the mapping as the canvas placed in the screenshot's points: a blur
    // region over the whole screenshot lies where the canvas shows the screenshot.
    BlurAnnotation whole;
    whole.bounds = QRectF(0, 0, 1000, 600);
    const QRectF r = view->screenshotRect();
    const QRectF shown = annotations.canvasBounds(whole);
    const QRectF expected(r.x() * 2, r.y() * 2, r.width() * 2, r.height() * 2);
    EXPECT_NEAR(shown.x(), expected.x(), 1e-9);
    EXPECT_NEAR(shown.y(), expected.y(), 1e-9);
    EXPECT_NEAR(shown.width(), expected.width(), 1e-9);
    EXPECT_NEAR(shown.height(), expected.height(), 1e-9);

    changeBackdrop([](BackdropSettings& b) { b.padding = 90; });
    EXPECT_GT(annotations.canvasBounds(whole).x(), r.x() * 2);

    viewModel->setScreenshot(QImage());
    EXPECT_FALSE(annotations.canvasToImageMapping()) << "no screenshot: no mapping";
}

TEST_F(CanvasViewTest, RecognisedTextBoxesCoverTheScreenshotWhereItIsDrawn) {
    // A wide screenshot leaves room beside it inside the padded canvas: the boxes must not
    // spread into it, or they miss their text.
    viewModel->setScreenshot(solidImage({800, 200}, Qt::red));
    makeView({1000, 800});
    viewModel->ocrVM().setHighlightedRegions(
        {OCRRegion{QUuid::createUuid(), QRectF(0, 0, 1, 1), QStringLiteral("all")}});
    const OCRLayer& layer = view->ocrLayer();
    ASSERT_TRUE(layer.isVisible());
    const QRectF covered = layer.mapRectToItem(view->contentItem(), layer.boundingRect());
    EXPECT_EQ(covered, view->screenshotRect());
    EXPECT_LT(covered.width(),
              view->stableScaledCanvasSize().width() - 2 * view->displayedBackdropPadding());
}

TEST_F(CanvasViewTest, EscapeStopsColourPickingFirstAndThenClearsRecognisedText) {
    makeView({800, 600});
    viewModel->colorPickerVM().setColorPickingMode(true);
    viewModel->ocrVM().setHighlightedRegions({OCRRegion{}});
    QTest::keyClick(view.get(), Qt::Key_Escape);
    EXPECT_FALSE(viewModel->colorPickerVM().isColorPickingMode());
    EXPECT_EQ(viewModel->ocrVM().highlightedRegions().size(), 1U);
    QTest::keyClick(view.get(), Qt::Key_Escape);
    EXPECT_TRUE(viewModel->ocrVM().highlightedRegions().empty());
}

TEST_F(CanvasViewTest, ZoomTurnAndPanActOnTheContentAboutItsCentre) {
    viewModel->setScreenshot(solidImage({800, 500}, Qt::red));
    makeView({1000, 800});
    const QSizeF laidOut = view->stableScaledCanvasSize();
    const QRectF plain = view->contentItem()->sceneBoundingRect();
    EXPECT_EQ(plain.center(), QPointF(500, 400));

    changeTransform({{30, -20}, 2, 0});
    const QRectF zoomed = view->contentItem()->sceneBoundingRect();
    EXPECT_EQ(view->stableScaledCanvasSize(), laidOut) << "zoom is a visual transform";
    EXPECT_NEAR(zoomed.width(), plain.width() * 2, 1e-6);
    EXPECT_NEAR(zoomed.center().x(), 530, 1e-6);
    EXPECT_NEAR(zoomed.center().y(), 380, 1e-6);

    changeTransform({{0, 0}, 1, 90});
    EXPECT_NEAR(view->contentItem()->sceneBoundingRect().width(), plain.height(), 1e-6);

    const double nan = std::numeric_limits<double>::quiet_NaN();
    changeTransform({{0, 0}, nan, 0});
    EXPECT_EQ(view->contentItem()->sceneBoundingRect(), plain) << "shown as the identity";
    EXPECT_TRUE(std::isnan(viewModel->canvasState().transform.scale)) << "never rewritten";
}

TEST_F(CanvasViewTest, CarriesTheCanvasNameAndIdentifier) {
    makeView({800, 600});
    EXPECT_EQ(view->objectName(), QStringLiteral("editor.canvas"));
    EXPECT_EQ(view->accessibleName(), QStringLiteral("Editor canvas"));
}

TEST_F(CanvasViewTest, LayerPlacesStackInOrderAndCanvasUnitPlacesFollowTheDisplayScale) {
    viewModel->setScreenshot(solidImage({1000, 600}, Qt::red));
    makeView({580, 380});
    for (int i = 1; i < kCanvasLayerCount; ++i) {
        EXPECT_LT(view->layerItem(static_cast<CanvasLayer>(i))->zValue(),
                  view->layerItem(static_cast<CanvasLayer>(i + 1))->zValue());
    }
    EXPECT_DOUBLE_EQ(view->layerItem(CanvasLayer::selectionRect)->scale(), 0.5);
    EXPECT_DOUBLE_EQ(view->layerItem(CanvasLayer::annotations)->scale(), 1);
    EXPECT_TRUE(view->layerItem(CanvasLayer::crop)->childItems().isEmpty());
}

TEST_F(CanvasViewTest, TheContainerHostsTheCanvasAtItsOwnSizeAndTellsItEveryNewSize) {
    viewModel->setScreenshot(solidImage({1920, 1080}, Qt::red));
    CanvasContainerView container(viewModel);
    container.resize(1000, 800);
    container.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&container));
    CanvasView& canvas = container.canvas();
    EXPECT_EQ(canvas.size(), QSize(1000, 800));
    EXPECT_EQ(canvas.stableScaledCanvasSize(), QSizeF(920, 517.5));
    container.resize(600, 500);
    QCoreApplication::processEvents();
    EXPECT_EQ(canvas.containerSize(), QSizeF(600, 500));
    EXPECT_EQ(canvas.stableScaledCanvasSize(),
              canvasgeometry::fittedSize({1920, 1080}, {600, 500}));
}

} // namespace
} // namespace lumadex
