// The window picker and the confirmation toolbar on a real X server of their own, driven by
// xdotool: real pointer moves, clicks, drags and keys.
#include "X11TestSupport.h"
#include "XdotoolWhileTurning.h"
#include "capture/CaptureToolbarView.h"
#include "capture/ScreenSnapshotProvider.h"
#include "capture/WindowList.h"
#include "capture/overlay/RegionCaptureOverlayView.h"
#include "capture/overlay/RegionCaptureWindow.h"
#include "capture/overlay/WindowPickerOverlayView.h"
#include "capture/overlay/WindowPickerWindow.h"
#include "platform/X11Connection.h"
#include "platform/X11DisplayLayout.h"
#include "platform/X11ScreenGrabber.h"
#include "platform/X11WindowListSource.h"

#include "ToolbarResultTable.h"
#include <QGuiApplication>
#include <QProcess>
#include <QTest>

#include <gtest/gtest.h>

using namespace lumadex;

namespace {

using test::xdotool;

bool allPixels(const QImage& image, QRgb colour) {
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < rgb.height(); ++y) {
        for (int x = 0; x < rgb.width(); ++x) {
            if (rgb.pixel(x, y) != colour) {
                return false;
            }
        }
    }
    return !rgb.isNull();
}

class X11CaptureSurfaces : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(windows.ready());
        ASSERT_NE(provider, nullptr);
    }

    std::vector<WindowInfo> listWindows() {
        return windowList(source, *layout, excludedWindowOwners(), 50);
    }

    test::TestWindows windows{{QStringLiteral("red:100,100,200,100:ff0000"),
                               QStringLiteral("green:300,300,200,100:00ff00")}};
    std::shared_ptr<X11Connection> connection = X11Connection::open();
    std::shared_ptr<X11DisplayLayout> layout = std::make_shared<X11DisplayLayout>(connection);
    X11WindowListSource source{connection};
    std::shared_ptr<ScreenSnapshotProvider> provider = std::make_shared<ScreenSnapshotProvider>(
        std::make_shared<X11ScreenGrabber>(connection), layout);
};

class WindowPickerX11Test : public X11CaptureSurfaces {
protected:
    void SetUp() override {
        X11CaptureSurfaces::SetUp();
        xdotool({"mousemove", "700", "600"}); // over the desktop
        picker = std::make_unique<WindowPickerWindow>(
            provider, [this] { return listWindows(); },
            [this](const WindowCaptureResult& result) {
                results.push_back(result);
                // The owner closes the picker and then takes the chosen window's still.
                picker->close();
                if (const auto* info = std::get_if<WindowInfo>(&result)) {
                    still = provider->captureWindow(*info, 1.0);
                }
            });
        picker->showPicker();
        ASSERT_TRUE(QTest::qWaitFor([&] { return picker->isVisible(); }, 5000));
        QTest::qWait(200); // mapped and painted before the pointer arrives
    }

    std::unique_ptr<WindowPickerWindow> picker;
    std::vector<WindowCaptureResult> results;
    std::optional<std::expected<QImage, CaptureError>> still;
};

} // namespace

TEST_F(WindowPickerX11Test, HoveringLightsTheWindowUnderThePointer) {
    WindowPickerOverlayView* view = picker->pickerView();
    EXPECT_FALSE(view->hoveredWindow().has_value());
    xdotool({"mousemove", "400", "350", "sleep", "0.2"});
    ASSERT_TRUE(QTest::qWaitFor([&] { return view->hoveredWindow().has_value(); }, 3000));
    EXPECT_EQ(view->hoveredWindow()->windowID, windows.id(QStringLiteral("green")));
    QTest::qWait(200);
    // On screen now: the green window under a blue tint; the red one dimmed only.
    const auto screen = provider->captureRegion(QRectF(0, 0, 800, 600));
    ASSERT_TRUE(screen.has_value());
    const QColor lit = screen->pixelColor(480, 390);
    EXPECT_GT(lit.blue(), 40);
    EXPECT_GT(lit.green(), 100);
    EXPECT_LT(lit.green(), 255);
    const QColor dimmed = screen->pixelColor(250, 190); // red at 70 %
    EXPECT_NEAR(dimmed.red(), 179, 2);
    EXPECT_EQ(dimmed.green(), 0);
    EXPECT_EQ(dimmed.blue(), 0);

    xdotool({"mousemove", "150", "150", "sleep", "0.2"});
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            return view->hoveredWindow() &&
                   view->hoveredWindow()->windowID == windows.id(QStringLiteral("red"));
        },
        3000));
    EXPECT_TRUE(results.empty());
}

TEST_F(WindowPickerX11Test, AClickReturnsThatWindowsStillAndBounds) {
    xdotool({"mousemove", "200", "150", "sleep", "0.2", "click", "1"});
    ASSERT_TRUE(QTest::qWaitFor([&] { return !results.empty(); }, 3000));
    ASSERT_EQ(results.size(), 1u);
    const auto* info = std::get_if<WindowInfo>(&results[0]);
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->windowID, windows.id(QStringLiteral("red")));
    EXPECT_EQ(info->bounds, QRectF(100, 100, 200, 100));
    ASSERT_TRUE(still.has_value() && still->has_value());
    EXPECT_EQ((*still)->size(), QSize(200, 100));
    EXPECT_TRUE(allPixels(**still, qRgb(255, 0, 0))); // neither dimmed nor tinted
    EXPECT_FALSE(picker->isVisible());
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST_F(WindowPickerX11Test, ThePickerIsNeverInItsOwnStill) {
    xdotool({"mousemove", "200", "150", "sleep", "0.2"});
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return picker->pickerView()->hoveredWindow().has_value(); }, 3000));
    const std::optional<QImage>& frozen = picker->pickerView()->frozenImage();
    ASSERT_TRUE(frozen.has_value());
    // The still shows the windows as they are: no dimming, tint, label or banner.
    EXPECT_TRUE(allPixels(frozen->copy(100, 100, 200, 100), qRgb(255, 0, 0)));
    EXPECT_TRUE(allPixels(frozen->copy(300, 300, 200, 100), qRgb(0, 255, 0)));
    const QRect banner = picker->pickerView()->bannerFrame().toAlignedRect();
    const QImage bannerArea = frozen->copy(banner);
    EXPECT_TRUE(allPixels(bannerArea, bannerArea.pixel(0, 0))); // plain desktop, no text
}

TEST_F(WindowPickerX11Test, EscapeCancels) {
    xdotool({"key", "Escape"});
    ASSERT_TRUE(QTest::qWaitFor([&] { return !results.empty(); }, 3000));
    EXPECT_TRUE(std::holds_alternative<WindowCaptureCancelled>(results[0]));
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST_F(X11CaptureSurfaces, WithConfirmationEachToolbarButtonEndsANewCaptureAsSpecified) {
    for (const test::ToolbarButtonCase& c : test::toolbarButtonCases) {
        SCOPED_TRACE(c.button);
        std::vector<RegionCaptureResult> results;
        std::unique_ptr<RegionCaptureWindow> window;
        xdotool({"mousemove", "700", "500"});
        window = std::make_unique<RegionCaptureWindow>(
            provider, [this] { return listWindows(); },
            RegionCaptureOptions{.confirmationMode = true},
            [&](const RegionCaptureResult& result) {
                results.push_back(result);
                window->close();
            });
        window->beginCapture();
        ASSERT_TRUE(QTest::qWaitFor([&] { return window->isVisible(); }, 5000));
        QTest::qWait(100);
        // A drag across the edge between the red window and the desktop.
        xdotool({"mousemove", "250",     "120",       "sleep",     "0.05", "mousedown",
                 "1",         "sleep",   "0.05",      "mousemove", "300",  "140",
                 "sleep",     "0.05",    "mousemove", "350",       "170",  "sleep",
                 "0.05",      "mouseup", "1",         "sleep",     "0.1"});
        CaptureToolbarView* toolbar = nullptr;
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                toolbar = window->overlayView()->findChild<CaptureToolbarView*>();
                return toolbar != nullptr && toolbar->isVisible();
            },
            3000));
        ASSERT_TRUE(results.empty());
        QAbstractButton* button =
            toolbar->button(QStringLiteral("captureToolbar.") + QLatin1String(c.button));
        ASSERT_NE(button, nullptr);
        const QPoint at = button->mapToGlobal(button->rect().center());
        xdotool({"mousemove", QString::number(at.x()), QString::number(at.y()), "sleep", "0.05",
                 "click", "1"});
        ASSERT_TRUE(QTest::qWaitFor([&] { return !results.empty(); }, 3000));
        QTest::qWait(50); // a second report would arrive here
        ASSERT_EQ(results.size(), 1u);
        EXPECT_FALSE(window->isVisible());
        if (!c.action) {
            EXPECT_TRUE(std::holds_alternative<RegionCaptureCancelled>(results[0]));
            continue;
        }
        const auto* success = std::get_if<RegionCaptureSuccess>(&results[0]);
        ASSERT_NE(success, nullptr);
        EXPECT_EQ(success->action, *c.action);
        EXPECT_EQ(success->initialTool, c.tool);
        EXPECT_TRUE(success->annotations.empty());
        EXPECT_EQ(success->rect, QRectF(250, 120, 100, 50));
        ASSERT_TRUE(success->image.has_value());
        const QImage image = success->image->convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(image.size(), QSize(100, 50));
        EXPECT_EQ(image.pixel(0, 0), qRgb(255, 0, 0));   // the red window
        EXPECT_NE(image.pixel(99, 49), qRgb(255, 0, 0)); // the desktop
    }
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST_F(X11CaptureSurfaces, EscapeCancelsTheAdjustableSelection) {
    std::vector<RegionCaptureResult> results;
    std::unique_ptr<RegionCaptureWindow> window = std::make_unique<RegionCaptureWindow>(
        provider, [this] { return listWindows(); }, RegionCaptureOptions{.confirmationMode = true},
        [&](const RegionCaptureResult& result) {
            results.push_back(result);
            window->close();
        });
    window->beginCapture();
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->isVisible(); }, 5000));
    QTest::qWait(100);
    xdotool({"mousemove", "250", "120", "mousedown", "1", "mousemove", "300", "140", "mousemove",
             "350", "170", "mouseup", "1", "sleep", "0.1"});
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            return window->overlayView()->phase() == RegionCaptureOverlayView::Phase::adjusting;
        },
        3000));
    xdotool({"key", "Escape"});
    ASSERT_TRUE(QTest::qWaitFor([&] { return !results.empty(); }, 3000));
    EXPECT_TRUE(std::holds_alternative<RegionCaptureCancelled>(results[0]));
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}
