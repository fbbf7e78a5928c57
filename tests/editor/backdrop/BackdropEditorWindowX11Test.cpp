// The real editor window on a display of its own: the right-hand panel's Backdrop section edits
// the backdrop and the canvas on screen follows.
#include "QtPrinters.h"

#include "X11TestSupport.h"
#include "app/EditorWindowCoordinator.h"
#include "editor/backdrop/BackdropPanelView.h"
#include "editor/backdrop/BackdropTile.h"
#include "editor/backdrop/BackdropTypePicker.h"
#include "editor/backdrop/ColorSwatchButton.h"
#include "editor/backdrop/SolidColorPicker.h"
#include "editor/core/EditorViewModel.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

namespace lumadex {
namespace {

// Pixels of the screen grab within 3 per channel of the colour.
int pixelsOf(const QImage& image, QColor color) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            count += std::abs(c.red() - color.red()) <= 3 &&
                             std::abs(c.green() - color.green()) <= 3 &&
                             std::abs(c.blue() - color.blue()) <= 3
                         ? 1
                         : 0;
        }
    }
    return count;
}

TEST(BackdropInTheEditorWindow, ASwatchInTheBackdropSectionRecoloursTheCanvas) {
    test::TestWindowManager windowManager;
    ASSERT_TRUE(windowManager.started());
    EditorWindowCoordinator coordinator([](ActivationPolicy) {});
    auto viewModel = EditorViewModel::make();
    QImage image(320, 200, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    viewModel->loadCapture(image, QRectF(0, 0, 320, 200), QDateTime::currentDateTime());
    coordinator.openEditorWithViewModel(viewModel);
    QWidget* window = coordinator.editorWindow();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    viewModel->setExpandedPanel(RightPanelSection::backdrop);
    BackdropPanelView* panel = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return (panel = window->findChild<BackdropPanelView*>()) != nullptr; }, 5000))
        << "the Backdrop section holds the backdrop panel";
    ASSERT_TRUE(QTest::qWaitFor([&] { return panel->isVisible(); }, 5000));

    QTest::mouseClick(panel->typePicker()->tile(BackdropType::solid), Qt::LeftButton);
    auto* picker = qobject_cast<SolidColorPicker*>(panel->baseBackground());
    ASSERT_NE(picker, nullptr);
    QTest::mouseClick(picker->swatch(7), Qt::LeftButton); // (0.96, 0.26, 0.21)
    const QColor red = QColor::fromRgbF(0.96f, 0.26f, 0.21f);
    EXPECT_EQ(viewModel->backdrop().solidColor, (CodableColor{0.96, 0.26, 0.21, 1}));

    // The screen itself: the canvas's padding shows the colour, far more of it than the swatch.
    QImage screen;
    const bool shown = QTest::qWaitFor(
        [&] {
            screen = QGuiApplication::primaryScreen()->grabWindow(window->winId()).toImage();
            return pixelsOf(screen, red) > 5000;
        },
        5000);
    if (const char* keep = std::getenv("LUMADEX_KEEP_SCREENSHOT")) {
        screen.save(QString::fromLocal8Bit(keep));
    }
    EXPECT_TRUE(shown) << pixelsOf(screen, red) << " pixels of the colour on screen";
    coordinator.closeEditor(false);
}

} // namespace
} // namespace lumadex
