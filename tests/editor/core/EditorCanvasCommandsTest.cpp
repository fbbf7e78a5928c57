// Rotation, canvas aspect ratios, crop mode and the cut, and the reset of the whole edit,
// through the editor view model; the cut is checked on the rendered picture.
#include "EditorFixture.h"
#include "render/CanvasRenderGeometry.h"

#include <QPainter>

#include <cmath>
#include <limits>

namespace lumadex::test {
namespace {

constexpr double notANumber = std::numeric_limits<double>::quiet_NaN();

class EditorCanvasCommandsTest : public EditorFixture {
protected:
    std::unique_ptr<EditorViewModel> editorWith(QImage image) {
        auto editor = makeEditor();
        editor->loadCapture(image, QRectF(), QDateTime::currentDateTime());
        nextTurn();
        return editor;
    }
    static QImage rendered(EditorViewModel& editor) {
        QFuture<RenderResult> future = editor.renderStyledImage();
        while (!future.isFinished()) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        }
        const RenderResult result = future.result();
        EXPECT_TRUE(result);
        return result ? result->pixels : QImage();
    }
};

QImage white(QSize size) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    return image;
}

TEST_F(EditorCanvasCommandsTest, QuarterTurnsStayWithinAFullTurn) {
    auto editor = loadedEditor();
    for (int turn = 1; turn <= 4; ++turn) {
        editor->rotateRight();
        EXPECT_EQ(editor->canvasState().transform.rotation, (turn * 90) % 360);
    }
    editor->rotateLeft();
    EXPECT_EQ(editor->canvasState().transform.rotation, 270);
    EXPECT_EQ(editor->historyManager().undoStack().size(), 5u) << "one snapshot per turn";
}

TEST_F(EditorCanvasCommandsTest, ARatioGivesTheSmallestCanvasHoldingTheImage) {
    const struct {
        std::optional<double> ratio;
        QSizeF canvas;
    } cases[] = {
        {1, {1600, 1600}},
        {2, {1800, 900}},
        {16.0 / 9.0, {1600, 900}}, // the tie takes (h x r, h)
        {0.5, {1600, 3200}},
        // Not a usable ratio: read as "Auto", the canvas keeps the square of the step before.
        {0, {1600, 1600}},
        {-1, {1600, 1600}},
        {notANumber, {1600, 1600}},
        {std::numeric_limits<double>::infinity(), {1600, 1600}},
        {std::nullopt, {1600, 1600}},
    };
    for (const auto& c : cases) {
        auto editor = editorWith(white({1600, 900}));
        editor->setAspectRatio(AspectRatio{QStringLiteral("1:1"), 1});
        const std::size_t before = editor->historyManager().undoStack().size();
        editor->setAspectRatio(AspectRatio{QStringLiteral("choice"), c.ratio});
        EXPECT_EQ(editor->canvasState().canvasSize, c.canvas) << c.ratio.value_or(-99);
        EXPECT_EQ(editor->canvasState().aspectRatio.name, "choice");
        EXPECT_EQ(editor->historyManager().undoStack().size(), before + 1);
    }
}

TEST_F(EditorCanvasCommandsTest, TheCropRectangleStaysInsideTheImage) {
    auto editor = editorWith(white({1000, 800}));
    editor->enterCropMode();
    EXPECT_TRUE(editor->isCropMode());
    EXPECT_EQ(editor->cropRect(), QRectF(0, 0, 1000, 800));
    const struct {
        QRectF given;
        QRectF stored;
    } cases[] = {
        {{-50, -50, 5000, 5000}, {0, 0, 1000, 800}},
        {{990, 10, 0, 0}, {990, 10, 1, 1}},
        {{500, 500, -100, -200}, {400, 300, 100, 200}}, // standardised first
        {{950, 790, 200, 40}, {800, 760, 200, 40}},
        {{notANumber, notANumber, 10, 10}, {0, 0, 10, 10}},
    };
    for (const auto& c : cases) {
        editor->updateCropRect(c.given);
        EXPECT_EQ(editor->cropRect(), c.stored) << c.given.x() << "," << c.given.y();
        EXPECT_EQ(editor->canvasState().cropRect, c.stored);
    }
    editor->updateCropRect(QRectF(0, 0, 400, 300));
    editor->setCropAspectRatioLock(true);
    EXPECT_EQ(editor->cropLockedRatio(), 4.0 / 3.0);
    editor->setCropAspectRatioLock(true, 2.0);
    EXPECT_EQ(editor->cropLockedRatio(), 2.0);
    editor->setCropAspectRatioLock(false);
    EXPECT_FALSE(editor->cropLockedRatio());
    EXPECT_FALSE(editor->cropLockAspectRatio());
}

TEST_F(EditorCanvasCommandsTest, CropModeEndsAnnotationModeAndAnEmptyRectangleOnlyCancels) {
    auto editor = loadedEditor();
    editor->enterAnnotationMode(false);
    editor->enterCropMode();
    EXPECT_FALSE(editor->isAnnotationMode());
    const QImage before = editor->screenshot();
    editor->setCropRect(QRectF(5, 5, 0, 10));
    editor->applyCrop();
    EXPECT_FALSE(editor->isCropMode());
    EXPECT_EQ(editor->screenshot(), before);
    EXPECT_EQ(editor->canvasState().cropRect, std::nullopt);

    auto none = makeEditor();
    none->enterCropMode();
    EXPECT_FALSE(none->isCropMode());
}

// A red block marked on a white screenshot, a filled green rectangle laid over it and a solid
// blur over a second block: after the cut both still sit on their blocks in the rendered picture.
TEST_F(EditorCanvasCommandsTest, ACropKeepsEveryAnnotationOnWhatItMarked) {
    QImage image = white({400, 200});
    const QRect marked(300, 120, 40, 40); // image pixels = points
    const QRect hidden(240, 40, 40, 30);
    {
        QPainter painter(&image);
        painter.fillRect(marked, Qt::red);
        painter.fillRect(hidden, Qt::blue);
    }
    auto editor = editorWith(image);
    BackdropSettings backdrop = editor->backdrop();
    backdrop.padding = 20;
    backdrop.effects = BackdropEffects{};
    editor->setBackdrop(backdrop);
    editor->setMockup(MockupSettings{0, false, ShadowIntensity::low, LightSource::top});
    editor->setFrameStyle(FrameStyle::none);
    editor->setCanvasState([&] {
        CanvasState canvas = editor->canvasState();
        canvas.canvasSize = QSizeF(400, 200);
        return canvas;
    }());
    editor->saveState();

    // Annotations are in canvas points: the image lies inside the padding, scaled down.
    const QRectF r0 =
        CanvasRenderGeometry{{400, 200}, {400, 200}, {400, 200}, 20, FrameStyle::none, 1}
            .screenshotRect();
    ASSERT_LT(r0.width(), 400);
    const double k0 = r0.width() / 400;
    const auto onCanvas = [&](QRectF imageRect) {
        return QRectF(r0.x() + imageRect.x() * k0, r0.y() + imageRect.y() * k0,
                      imageRect.width() * k0, imageRect.height() * k0);
    };
    RectangleAnnotation cover;
    cover.id = QUuid::createUuid();
    cover.bounds = onCanvas(marked);
    cover.color = CodableColor{0, 1, 0, 1};
    cover.fillMode = FillMode::fill;
    BlurAnnotation blur;
    blur.id = QUuid::createUuid();
    blur.bounds = hidden; // image points
    blur.blurType = BlurType::solid;
    blur.intensity = 1;
    editor->setAnnotations({AnyAnnotation(cover), AnyAnnotation(blur)});
    editor->saveState();
    const QList<AnyAnnotation> placed = editor->annotations();

    editor->enterCropMode();
    editor->updateCropRect(QRectF(200, 20, 180, 160));
    editor->applyCrop();
    ASSERT_EQ(editor->screenshot().size(), QSize(180, 160));
    ASSERT_EQ(editor->canvasState().canvasSize, QSizeF(180, 160));

    // The new canvas, 180 x 160 with 20 padding, holds the cut scaled down again.
    CanvasRenderGeometry geometry{{180, 160}, {180, 160}, {180, 160}, 20, FrameStyle::none, 1};
    const QRectF r = geometry.screenshotRect();
    const double k = r.width() / 180;
    const auto pixelOf = [&](QPointF imagePoint) {
        return QPoint(int(r.x() + imagePoint.x() * k), int(r.y() + imagePoint.y() * k));
    };
    const QImage cut = rendered(*editor);
    ASSERT_EQ(cut.size(), QSize(180, 160));
    const QPointF markedCentre = QRectF(marked).center() - QPointF(200, 20);
    // The fill is translucent: the red block shows green through it only where the cover lies.
    EXPECT_GT(cut.pixelColor(pixelOf(markedCentre)).green(), 50) << "the cover moved along";
    EXPECT_EQ(cut.pixelColor(pixelOf(markedCentre - QPointF(28, 0))), QColor(Qt::white))
        << "and not beyond the block";
    const QPointF hiddenCentre = QRectF(hidden).center() - QPointF(200, 20);
    const QColor blurred = cut.pixelColor(pixelOf(hiddenCentre));
    EXPECT_LT(blurred.blue(), 40) << "the blue block stays covered";
    EXPECT_EQ(cut.pixelColor(pixelOf({20, 100})), QColor(Qt::white)) << "open image stays open";
    ASSERT_EQ(editor->annotations()[1].as<BlurAnnotation>()->bounds, QRectF(40, 20, 40, 30));

    // One undo restores the uncut pixels, the canvas and the annotations' places.
    editor->undo();
    EXPECT_EQ(editor->screenshot(), image);
    EXPECT_EQ(editor->canvasState().canvasSize, QSizeF(400, 200));
    EXPECT_EQ(editor->annotations(), placed);
}

TEST_F(EditorCanvasCommandsTest, ResetRestoresTheDefaultsAndStartsTheHistoryAgain) {
    auto editor = loadedEditor();
    editor->rotateRight();
    editor->setAspectRatio(AspectRatio{QStringLiteral("1:1"), 1});
    editor->setFrameStyle(FrameStyle::safari);
    editor->setFrameScale(2);
    editor->setAnnotations({square(1)});
    editor->saveState();
    nextTurn();
    ASSERT_TRUE(editor->canUndo());

    editor->resetAll();
    nextTurn();
    EXPECT_FALSE(editor->canUndo());
    EXPECT_EQ(editor->historyManager().undoStack().size(), 0u);
    EXPECT_TRUE(editor->historyManager().currentState());
    CanvasState expectedCanvas;
    expectedCanvas.canvasSize = QSizeF(40, 30);
    EXPECT_EQ(editor->canvasState(), expectedCanvas);
    EXPECT_EQ(editor->backdrop(), BackdropSettings{});
    EXPECT_EQ(editor->backdrop().solidColor, (CodableColor{0.2, 0.2, 0.3, 1}));
    EXPECT_EQ(editor->mockup(), MockupSettings{});
    EXPECT_EQ(editor->frameStyle(), FrameStyle::none);
    EXPECT_EQ(editor->frameScale(), 1);
    EXPECT_TRUE(editor->annotations().isEmpty());
}

TEST_F(EditorCanvasCommandsTest, ResetInAnnotationModeLeavesNoAnnotationOnTheCanvas) {
    auto editor = loadedEditor();
    editor->enterAnnotationMode(false);
    editor->annotationVM().addAnnotation(square(1));
    editor->annotationVM().addAnnotation(square(2));
    editor->resetAll();
    EXPECT_TRUE(editor->annotationVM().annotations().empty());
    EXPECT_FALSE(editor->annotationVM().historyService().canUndo()) << "its log is emptied too";
    editor->exitAnnotationMode();
    EXPECT_TRUE(editor->annotations().isEmpty());
    EXPECT_TRUE(editor->annotationVM().annotations().empty());
}

} // namespace
} // namespace lumadex::test
