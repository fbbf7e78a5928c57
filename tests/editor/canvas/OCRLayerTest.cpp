// The canvas's text-recognition layer in a scene shown in a view: when it is present, where it
// lies inside the backdrop padding, what its overlay is given, and the "Clear OCR" badge.
#include "editor/canvas/OCRLayer.h"
#include "EditorFixture.h"
#include "editor/canvas/OCROverlayView.h"

#include <QGraphicsScene>
#include <QGraphicsView>
#include <QTest>

namespace lumadex::test {
namespace {

class OCRLayerTest : public EditorFixture {
protected:
    void SetUp() override {
        editor = loadedEditor();
        CanvasState canvas = editor->canvasState();
        canvas.canvasSize = QSizeF(800, 600);
        editor->setCanvasState(canvas);
        layer = new OCRLayer(*editor);
        scene.addItem(layer);
        // A canvas of 800 × 600 units shown at half size, with a backdrop padding of 40 units.
        layer->setPlacement(QSizeF(400, 300), 40 * 0.5);
        scene.setSceneRect(0, 0, 400, 300);
        view.setFrameShape(QFrame::NoFrame);
        view.resize(400, 300);
        view.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    }
    OCRViewModel& ocr() const { return editor->ocrVM(); }
    void highlight() {
        ocr().setHighlightedRegions(
            {OCRRegion{QUuid::createUuid(), QRectF(10, 10, 100, 20), QStringLiteral("hello")}});
    }

    std::unique_ptr<EditorViewModel> editor;
    QGraphicsScene scene;
    QGraphicsView view{&scene};
    OCRLayer* layer = nullptr;
};

TEST_F(OCRLayerTest, HighlightsBringTheLayerInsideThePadding) {
    EXPECT_FALSE(layer->isVisible());
    highlight();
    ASSERT_TRUE(layer->isVisible());
    EXPECT_EQ(layer->sceneBoundingRect(), QRectF(20, 20, 360, 260))
        << "40 narrower and lower than the displayed canvas";

    const OCROverlayView* overlay = layer->overlay();
    ASSERT_NE(overlay, nullptr);
    const OCROverlayConfiguration& given = overlay->configuration();
    EXPECT_EQ(given.viewModel, &ocr());
    EXPECT_EQ(given.imageSize, QSizeF(800, 600));
    EXPECT_EQ(given.containerSize, QSizeF(360, 260));
    EXPECT_FALSE(given.isAnnotationMode);
    given.onShowResults();
    EXPECT_TRUE(ocr().showResultsPanel());

    // The badge keeps 8 from the layer's top-trailing corner.
    const QRectF badge = layer->badge()->sceneBoundingRect();
    EXPECT_EQ(badge.right(), 380 - 8);
    EXPECT_EQ(badge.top(), 20 + 8);
    EXPECT_EQ(layer->badge()->toolTip(), QStringLiteral("Clear OCR"));
}

TEST_F(OCRLayerTest, CropModeHidesTheLayerEvenWithHighlights) {
    highlight();
    editor->enterCropMode();
    EXPECT_FALSE(layer->isVisible());
    EXPECT_EQ(layer->overlay(), nullptr);
    editor->cancelCropMode();
    EXPECT_TRUE(layer->isVisible());
}

TEST_F(OCRLayerTest, RegionSelectionShowsTheBadgeWhoseButtonClearsTheLayerAway) {
    ocr().setIsRegionSelectionMode(true);
    ASSERT_TRUE(layer->isVisible());
    EXPECT_TRUE(layer->badge()->isVisible());

    // A real click on the badge's clear button, through the view.
    const QRectF button = layer->badge()->mapRectToScene(layer->badge()->clearButtonRect());
    QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::NoModifier,
                      view.mapFromScene(button.center()));
    EXPECT_FALSE(ocr().isRegionSelectionMode());
    EXPECT_TRUE(ocr().highlightedRegions().empty());
    EXPECT_FALSE(layer->isVisible());
}

} // namespace
} // namespace lumadex::test
