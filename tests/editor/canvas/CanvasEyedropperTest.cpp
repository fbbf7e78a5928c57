// The eyedropper over the real canvas: it comes and goes with picking, covers the canvas, and
// reads under the pointer the very pixel the canvas draws there, however the canvas is zoomed,
// turned and panned.
#include "editor/canvas/CanvasEyedropper.h"
#include "CanvasViewFixture.h"
#include "QtPrinters.h"
#include "editor/canvas/CanvasContainerView.h"
#include "editor/colors/ColorPickerOverlayView.h"
#include "editor/colors/ColorPickerViewModel.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPainter>
#include <QPointer>

namespace lumadex {
namespace {

// A 400 x 300 screenshot in four quadrants of known colours.
const std::array<std::pair<QPointF, QString>, 4> quadrants{{{{0.25, 0.25}, "#336699"},
                                                            {{0.75, 0.25}, "#FF0000"},
                                                            {{0.25, 0.75}, "#00FF00"},
                                                            {{0.75, 0.75}, "#FFFF00"}}};

QImage quadrantImage() {
    QImage image(400, 300, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    for (const auto& [centre, hex] : quadrants) {
        painter.fillRect(
            QRectF(QPointF((centre.x() - 0.25) * 400, (centre.y() - 0.25) * 300), QSizeF(200, 150)),
            QColor(hex));
    }
    return image;
}

class CanvasEyedropperTest : public test::CanvasViewFixture {
protected:
    ColorPickerViewModel& picker() const { return viewModel->colorPickerVM(); }

    CanvasContainerView& makeContainer() {
        container = std::make_unique<CanvasContainerView>(viewModel);
        container->resize(800, 600);
        container->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(container.get()));
        QCoreApplication::processEvents(); // the canvas's first fit
        return *container;
    }

    ColorPickerOverlayView* overlay() const { return container->eyedropper().overlay(); }

    // Where the canvas draws a point of the screenshot, in the container's coordinates.
    QPoint drawnAt(QPointF fractionOfScreenshot) const {
        const CanvasView& canvas = container->canvas();
        const QRectF shot = canvas.screenshotRect();
        const QPointF inContent(shot.left() + shot.width() * fractionOfScreenshot.x(),
                                shot.top() + shot.height() * fractionOfScreenshot.y());
        const QPoint inViewport = canvas.mapFromScene(canvas.contentItem()->mapToScene(inContent));
        return canvas.viewport()->mapTo(container.get(), inViewport);
    }

    void moveTo(QPoint inContainer) { QTest::mouseMove(container->windowHandle(), inContainer); }

    static void settle() {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    std::unique_ptr<CanvasContainerView> container;
};

TEST_F(CanvasEyedropperTest, ComesWithPickingOverAScreenshotAndGoesWhenPickingStops) {
    makeContainer();
    picker().startColorPicking();
    EXPECT_EQ(overlay(), nullptr) << "no screenshot to pick from";
    picker().stopColorPicking();

    viewModel->setScreenshot(quadrantImage());
    settle();
    EXPECT_EQ(overlay(), nullptr) << "not picking";
    picker().startColorPicking();
    QPointer<ColorPickerOverlayView> shown = overlay();
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(shown->isVisible());
    EXPECT_EQ(shown->geometry(), container->rect());
    EXPECT_EQ(container->childAt(400, 300), shown.data()) << "it lies over the canvas";
    EXPECT_EQ(container->focusWidget(), &container->canvas()) << "Escape must reach the canvas";

    container->resize(700, 500);
    QCoreApplication::processEvents();
    EXPECT_EQ(shown->geometry(), QRect(0, 0, 700, 500)) << "it follows the canvas's size";

    QTest::keyClick(&container->canvas(), Qt::Key_Escape);
    EXPECT_FALSE(picker().isColorPickingMode());
    settle();
    EXPECT_EQ(shown, nullptr);
    EXPECT_EQ(overlay(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST_F(CanvasEyedropperTest, ANewScreenshotWhilePickingIsTheOneRead) {
    viewModel->setScreenshot(quadrantImage());
    makeContainer();
    picker().startColorPicking();
    QImage white(400, 300, QImage::Format_ARGB32_Premultiplied);
    white.fill(Qt::white);
    viewModel->setScreenshot(white);
    settle();
    ASSERT_NE(overlay(), nullptr);
    moveTo(drawnAt({0.25, 0.25}));
    ASSERT_TRUE(picker().currentColor());
    EXPECT_EQ(picker().currentColor()->hexString(), "#FFFFFF");
}

struct TransformCase {
    const char* name;
    ImageTransform transform;
};

void PrintTo(const TransformCase& c, std::ostream* out) {
    *out << c.name;
}

class CanvasEyedropperMappingTest : public CanvasEyedropperTest,
                                    public testing::WithParamInterface<TransformCase> {};

// Each quadrant's middle, wherever the canvas draws it, reads that quadrant's colour; the
// backdrop beside the screenshot reads nothing.
TEST_P(CanvasEyedropperMappingTest, ThePointerReadsThePixelTheCanvasDrawsUnderIt) {
    viewModel->setScreenshot(quadrantImage());
    makeContainer();
    CanvasState canvas = viewModel->canvasState();
    canvas.transform = GetParam().transform;
    viewModel->setCanvasState(canvas);
    QCoreApplication::processEvents();
    picker().startColorPicking();
    ASSERT_NE(overlay(), nullptr);

    for (const auto& [centre, hex] : quadrants) {
        moveTo(drawnAt(centre));
        const QPoint p = drawnAt(centre);
        ASSERT_TRUE(picker().currentColor()) << hex << " at " << p.x() << ", " << p.y();
        EXPECT_EQ(picker().currentColor()->hexString(), hex) << "at " << p.x() << ", " << p.y();
    }
    moveTo(drawnAt({-0.05, 0.5}));
    EXPECT_FALSE(picker().currentColor()) << "the backdrop left of the screenshot";
}

INSTANTIATE_TEST_SUITE_P(Transforms, CanvasEyedropperMappingTest,
                         testing::Values(TransformCase{"identity", {}},
                                         TransformCase{"zoom2", {{0, 0}, 2, 0}},
                                         TransformCase{"turned90", {{0, 0}, 1, 90}},
                                         TransformCase{"zoom2Panned", {{40, -30}, 2, 0}},
                                         TransformCase{"turned270Zoomed", {{-20, 10}, 1.5, 270}}),
                         [](const testing::TestParamInfo<TransformCase>& info) {
                             return info.param.name;
                         });

// The annotation toolbar's eyedropper ends picking from inside the click that commits: the
// eyedropper must outlive that click.
TEST_F(CanvasEyedropperTest, APickHandlerThatEndsPickingLeavesTheClickUnharmed) {
    viewModel->setScreenshot(quadrantImage());
    makeContainer();
    std::vector<QString> picked;
    picker().onColorPicked = [&](const PickedColor& color) {
        picked.push_back(color.hexString());
        picker().stopColorPicking();
    };
    picker().startColorPicking();
    QPointer<ColorPickerOverlayView> shown = overlay();
    ASSERT_NE(shown, nullptr);
    moveTo(drawnAt({0.75, 0.75}));
    QTest::mouseClick(container->windowHandle(), Qt::LeftButton, {}, drawnAt({0.75, 0.75}));
    settle();
    EXPECT_EQ(picked, std::vector<QString>{"#FFFF00"});
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "#FFFF00");
    EXPECT_FALSE(picker().isColorPickingMode());
    EXPECT_EQ(shown, nullptr);
}

} // namespace
} // namespace lumadex
