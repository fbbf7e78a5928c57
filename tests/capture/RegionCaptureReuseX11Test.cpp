// The region selection opened, cancelled with a real Escape and opened again on an X server of
// its own: one window serves every capture, and each shows the screen as it is at that capture.
#include "X11TestSupport.h"
#include "XdotoolWhileTurning.h"
#include "capture/CaptureOverlayFactory.h"
#include "capture/ScreenSnapshotProvider.h"
#include "capture/WindowList.h"
#include "capture/overlay/RegionCaptureOverlayView.h"
#include "capture/overlay/RegionCaptureWindow.h"
#include "platform/X11Connection.h"
#include "platform/X11DisplayLayout.h"
#include "platform/X11ScreenGrabber.h"
#include "platform/X11WindowListSource.h"

#include <QApplication>
#include <QPainter>
#include <QProcess>
#include <QTest>
#include <gtest/gtest.h>

using namespace lumadex;

namespace {

using test::xdotool;

RegionCaptureWindow* visibleRegionWindow() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == QStringLiteral("regionCapture.window") && widget->isVisible()) {
            return qobject_cast<RegionCaptureWindow*>(widget);
        }
    }
    return nullptr;
}

// A colour as the overlay shows it outside the selection: under black at 0.3.
QRgb dimmed(QRgb colour) {
    QImage pixel(1, 1, QImage::Format_RGB32);
    pixel.fill(colour);
    QPainter painter(&pixel);
    painter.fillRect(pixel.rect(), QColor(0, 0, 0, 77));
    painter.end();
    return pixel.pixel(0, 0);
}

} // namespace

TEST(RegionCaptureReuseX11, EachOpeningReusesTheWindowAndFreezesTheScreenAnew) {
    std::shared_ptr<X11Connection> connection = X11Connection::open();
    ASSERT_NE(connection, nullptr);
    auto layout = std::make_shared<X11DisplayLayout>(connection);
    X11WindowListSource source{connection};
    auto provider = std::make_shared<ScreenSnapshotProvider>(
        std::make_shared<X11ScreenGrabber>(connection), layout);
    X11CaptureOverlayFactory factory(
        provider, [&] { return windowList(source, *layout, excludedWindowOwners(), 50); });
    // Away from the pattern, so neither the crosshair nor the magnifier covers it.
    xdotool({"mousemove", "1100", "700"});

    const QRgb colours[] = {qRgb(255, 0, 0), qRgb(0, 255, 0), qRgb(0, 0, 255), qRgb(255, 255, 0),
                            qRgb(0, 255, 255)};
    RegionCaptureWindow* first = nullptr;
    for (int round = 0; round < 5; ++round) {
        SCOPED_TRACE(testing::Message() << "opening " << round + 1);
        const QRgb colour = colours[round];
        // This opening's pattern, drawn while the overlay is hidden.
        test::TestWindows pattern({QStringLiteral("pattern:100,100,300,200:%1")
                                       .arg(colour & 0xffffff, 6, 16, QLatin1Char('0'))});
        ASSERT_TRUE(pattern.ready());

        std::vector<RegionCaptureResult> results;
        std::unique_ptr<CaptureOverlay> overlay;
        overlay = factory.beginRegionSelection({}, [&](const RegionCaptureResult& result) {
            results.push_back(result);
            overlay->close();
        });
        RegionCaptureWindow* window = nullptr;
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return (window = visibleRegionWindow()) != nullptr; }, 5000));
        if (first == nullptr) {
            first = window;
        }
        EXPECT_EQ(window, first);

        // The frozen still holds this opening's pattern ...
        const std::optional<RegionCaptureOverlayView::Cut> cut =
            window->overlayView()->cropFrozenImage(QRectF(150, 150, 10, 10));
        ASSERT_TRUE(cut.has_value());
        EXPECT_EQ(cut->image.pixel(5, 5), colour);
        // ... and the screen shows it dimmed.
        QRgb shown = 0;
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                const auto grabbed = provider->captureRegion(QRectF(200, 200, 1, 1));
                shown = grabbed ? grabbed->pixel(0, 0) : 0;
                return shown == dimmed(colour);
            },
            5000))
            << std::hex << shown << " shown, " << dimmed(colour) << " expected";

        xdotool({"key", "Escape"});
        ASSERT_TRUE(QTest::qWaitFor([&] { return !results.empty(); }, 5000));
        EXPECT_TRUE(std::holds_alternative<RegionCaptureCancelled>(results[0]));
        EXPECT_FALSE(window->isVisible());
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    }
}
