// The crop layer over the real editor view model, shown in a graphics view on the offscreen
// platform and driven by real mouse and key events on the view's viewport. The screenshot is
// 1920 × 1080 points drawn at half size, so one display point is two image points.
#include "editor/canvas/CropOverlayView.h"
#include "EditorExportFixture.h"
#include "GeometryPrinters.h"
#include "editor/canvas/CropButtonBar.h"
#include "editor/canvas/EditorCropLayer.h"

#include <QGraphicsProxyWidget>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsView>
#include <QPushButton>
#include <QTest>

namespace lumadex::test {
namespace {

const QRectF kImageOnScreen(50, 50, 960, 540);

// A gradient screenshot, so that a cut shows which region it kept.
QImage gradientShot() {
    QImage image(1920, 1080, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            image.setPixelColor(x, y, QColor(x % 256, y % 256, (x / 256) * 30));
        }
    }
    return image;
}

// Records the presses that get past the overlay.
class PressRecorder : public QGraphicsRectItem {
public:
    using QGraphicsRectItem::QGraphicsRectItem;
    int presses = 0;

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override {
        ++presses;
        event->accept();
    }
};

class CropOverlayViewTest : public EditorFixture {
protected:
    void SetUp() override {
        editor = makeEditor();
        editor->loadCapture(shot, QRectF(0, 0, 1920, 1080), QDateTime::currentDateTime());
        nextTurn();
        beneath = new PressRecorder(0, 0, 1100, 700);
        scene.addItem(beneath);
        place = new QGraphicsRectItem;
        place->setPen(Qt::NoPen);
        scene.addItem(place);
        layer = std::make_unique<EditorCropLayer>(*editor, place);
        layer->setAreaSize(QSizeF(1100, 700));
        layer->setImageDisplayRect(kImageOnScreen);

        scene.setSceneRect(0, 0, 1100, 700);
        view.setFrameShape(QFrame::NoFrame);
        view.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view.setAlignment(Qt::AlignLeft | Qt::AlignTop);
        view.resize(1100, 700);
        view.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
        view.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&view));
        editor->enterCropMode();
        ASSERT_NE(layer->overlay(), nullptr);
    }
    void TearDown() override { layer.reset(); }

    QPoint at(QPointF scenePoint) const { return view.mapFromScene(scenePoint); }
    void drag(QPointF from, QPointF to) {
        QWidget* viewport = view.viewport();
        QTest::mousePress(viewport, Qt::LeftButton, {}, at(from));
        QTest::mouseMove(viewport, at((from + to) / 2));
        QTest::mouseMove(viewport, at(to));
        QTest::mouseRelease(viewport, Qt::LeftButton, {}, at(to));
    }
    QPushButton* button(const char* name) const {
        return layer->overlay() ? layer->overlay()->buttonBar()->findChild<QPushButton*>(
                                      QString::fromLatin1(name))
                                : nullptr;
    }
    void click(const char* name) {
        QPushButton* target = button(name);
        ASSERT_NE(target, nullptr) << name;
        // The button lives in the overlay's proxy widget: its place in the scene.
        auto* proxy = target->window()->graphicsProxyWidget();
        ASSERT_NE(proxy, nullptr);
        const QPointF inScene =
            proxy->mapToScene(QPointF(target->mapTo(target->window(), target->rect().center())));
        QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, at(inScene));
    }

    QImage shot = gradientShot();
    std::unique_ptr<EditorViewModel> editor;
    QGraphicsScene scene;
    QGraphicsView view{&scene};
    PressRecorder* beneath = nullptr;
    QGraphicsRectItem* place = nullptr;
    std::unique_ptr<EditorCropLayer> layer;
};

TEST_F(CropOverlayViewTest, HandleDragsResizeInImagePointsAndNeverFlip) {
    // topLeft 30 display points right and down: 60 image points; the far corner stays.
    drag(QPointF(50, 50), QPointF(80, 80));
    EXPECT_EQ(editor->cropRect(), QRectF(60, 60, 1860, 1020));
    EXPECT_FALSE(layer->overlay()->activeHandle().has_value());

    // right dragged far past the left side: 50 image points wide against it.
    editor->updateCropRect(QRectF(0, 0, 1920, 1080));
    drag(QPointF(1010, 320), QPointF(10, 320));
    EXPECT_EQ(editor->cropRect(), QRectF(0, 0, 50, 1080));
    EXPECT_EQ(beneath->presses, 0);
}

TEST_F(CropOverlayViewTest, TheLockWithoutARatioStoresTheCurrentOneAtTheFirstChange) {
    editor->updateCropRect(QRectF(100, 100, 400, 200));
    editor->setCropLockAspectRatio(true);
    editor->setCropLockedRatio(std::nullopt);
    // right handle of the (100, 100, 200, 100) display rectangle, +50 display = +100 image.
    drag(QPointF(300, 150), QPointF(350, 150));
    ASSERT_TRUE(editor->cropLockedRatio().has_value());
    EXPECT_DOUBLE_EQ(*editor->cropLockedRatio(), 2);
    EXPECT_EQ(editor->cropRect(), QRectF(100, 75, 500, 250));
}

TEST_F(CropOverlayViewTest, MovingStopsFlushWithTheImageEdges) {
    editor->updateCropRect(QRectF(100, 100, 400, 200));
    drag(QPointF(200, 150), QPointF(1200, 150));
    EXPECT_EQ(editor->cropRect(), QRectF(1520, 100, 400, 200));
    // The crop is now at display (810, 100, 200, 100); far to the left and up.
    drag(QPointF(900, 150), QPointF(-500, -100));
    EXPECT_EQ(editor->cropRect(), QRectF(0, 0, 400, 200));
    EXPECT_EQ(beneath->presses, 0);
}

TEST_F(CropOverlayViewTest, PressesOutsideTheImageStayWithTheOverlay) {
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, at(QPointF(1050, 650)));
    EXPECT_EQ(beneath->presses, 0);
    EXPECT_EQ(editor->cropRect(), QRectF(0, 0, 1920, 1080));
}

TEST_F(CropOverlayViewTest, LockButtonAndResetKeepTheRatioOfWhatTheyShow) {
    editor->updateCropRect(QRectF(0, 0, 800, 200));
    ASSERT_EQ(button("crop.ratioLock")->text(), QStringLiteral("Free Ratio"));
    click("crop.ratioLock");
    EXPECT_TRUE(editor->cropLockAspectRatio());
    EXPECT_EQ(editor->cropLockedRatio(), std::optional(4.0));
    EXPECT_EQ(button("crop.ratioLock")->text(), QStringLiteral("Ratio Locked"));

    click("crop.reset");
    EXPECT_EQ(editor->cropRect(), QRectF(0, 0, 1920, 1080));
    EXPECT_EQ(editor->cropLockedRatio(), std::optional(1920.0 / 1080.0));

    click("crop.ratioLock");
    EXPECT_FALSE(editor->cropLockAspectRatio());
    EXPECT_EQ(editor->cropLockedRatio(), std::nullopt);
    EXPECT_EQ(button("crop.ratioLock")->text(), QStringLiteral("Free Ratio"));

    // Clicking the buttons leaves Return with the overlay.
    QTest::keyClick(&view, Qt::Key_Return);
    EXPECT_FALSE(editor->isCropMode());
}

TEST_F(CropOverlayViewTest, ReturnCutsExactlyTheChosenRegion) {
    editor->updateCropRect(QRectF(300, 200, 640, 360));
    // With a modifier, Return is not the overlay's.
    QTest::keyClick(&view, Qt::Key_Return, Qt::ControlModifier);
    ASSERT_TRUE(editor->isCropMode());

    QTest::keyClick(&view, Qt::Key_Return);
    EXPECT_FALSE(editor->isCropMode());
    const QImage cut = editor->screenshot().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    EXPECT_EQ(cut, shot.copy(300, 200, 640, 360));
    EXPECT_EQ(editor->canvasState().canvasSize, QSizeF(640, 360));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(layer->overlay(), nullptr);
    EXPECT_TRUE(place->childItems().isEmpty());
}

TEST_F(CropOverlayViewTest, TheExportOfACropWritesExactlyTheChosenRegion) {
    // A plain style: no padding, no rounded corners, no shadow around the screenshot.
    BackdropSettings backdrop = editor->backdrop();
    backdrop.padding = 0;
    editor->setBackdrop(backdrop);
    MockupSettings mockup = editor->mockup();
    mockup.cornerRadius = 0;
    mockup.shadowEnabled = false;
    editor->setMockup(mockup);
    // The rectangle made with the handles: bottomRight in by (100, 50) display points.
    drag(QPointF(1010, 590), QPointF(910, 540));
    drag(QPointF(50, 50), QPointF(60, 70));
    const QRectF chosen(20, 40, 1700, 940);
    ASSERT_EQ(editor->cropRect(), chosen);
    QTest::keyClick(&view, Qt::Key_Return);
    ASSERT_FALSE(editor->isCropMode());

    const QString path = dir.filePath(QStringLiteral("cropped.png"));
    ASSERT_TRUE(waitFor(editor->exportImage(ExportFormat::png, path)).has_value());
    const QImage written(path);
    EXPECT_EQ(written.convertToFormat(QImage::Format_ARGB32_Premultiplied),
              shot.copy(chosen.toRect()));
}

TEST_F(CropOverlayViewTest, EscapeAndCancelLeaveTheScreenshotAlone) {
    editor->updateCropRect(QRectF(300, 200, 640, 360));
    QTest::keyClick(&view, Qt::Key_Escape);
    EXPECT_FALSE(editor->isCropMode());
    EXPECT_EQ(editor->screenshot().size(), QSize(1920, 1080));
    EXPECT_EQ(layer->overlay(), nullptr);

    // A new crop starts idle; the Cancel button does what Escape does.
    editor->enterCropMode();
    ASSERT_NE(layer->overlay(), nullptr);
    click("crop.cancel");
    EXPECT_FALSE(editor->isCropMode());
    EXPECT_EQ(editor->screenshot().size(), QSize(1920, 1080));
}

TEST_F(CropOverlayViewTest, TheCropButtonCutsAndTheLabelFollowsTheRectangle) {
    editor->updateCropRect(QRectF(0, 0, 1280, 720));
    EXPECT_EQ(layer->overlay()->sizeLabelText(), QStringLiteral("1280 x 720  |  1.78:1"));
    click("crop.apply");
    EXPECT_FALSE(editor->isCropMode());
    EXPECT_EQ(editor->screenshot().size(), QSize(1280, 720));
}

class SmallImageCropTest : public EditorFixture {};

TEST_F(SmallImageCropTest, TheEditorKeepsTheMinimumSizeInsideAnImageSmallerThanIt) {
    auto editor = makeEditor();
    editor->loadCapture(screenshotImage(QSize(30, 40)), QRectF(0, 0, 30, 40),
                        QDateTime::currentDateTime());
    nextTurn();
    QGraphicsScene scene;
    auto* place = new QGraphicsRectItem;
    scene.addItem(place);
    EditorCropLayer layer(*editor, place);
    layer.setAreaSize(QSizeF(200, 200));
    layer.setImageDisplayRect(QRectF(10, 10, 30, 40));
    editor->enterCropMode();
    ASSERT_NE(layer.overlay(), nullptr);

    // The overlay asks for 50 × 50 at (−20, −10); the editor keeps it to the image.
    layer.overlay()->handleDragChanged(CropHandle::bottomRight, QPointF(-25, -30));
    EXPECT_EQ(editor->cropRect(), QRectF(0, 0, 30, 40));
    EXPECT_EQ(layer.overlay()->cropDisplayRect(), QRectF(10, 10, 30, 40));
}

} // namespace
} // namespace lumadex::test
