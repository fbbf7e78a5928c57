// Pinning images: window sizes, registration, and closing by button, Escape and the window
// manager.
#include "history/PinnedScreenshotCoordinator.h"
#include "QtPrinters.h"
#include "history/PinnedScreenshotView.h"
#include "history/PinnedScreenshotWindow.h"

#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

using lumadex::PinnedScreenshotCoordinator;
using lumadex::PinnedScreenshotView;
using lumadex::PinnedScreenshotWindow;
using lumadex::PinnedScreenshotWindowDelegate;

QImage imageOfSize(int w, int h) {
    QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::darkCyan);
    return image;
}

void runLaterTurns() {
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// Every Qt warning while a pin test runs fails it (painter warnings above all), except the
// offscreen platform's notes about what it cannot do (raise a window, ...).
std::vector<std::string> qtWarnings;

void recordWarning(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type >= QtWarningMsg && !message.contains(QLatin1String("This plugin does not support"))) {
        qtWarnings.push_back(message.toStdString());
    }
}

class PinnedScreenshotCoordinatorTest : public testing::Test {
protected:
    void SetUp() override {
        qtWarnings.clear();
        previousHandler_ = qInstallMessageHandler(recordWarning);
    }
    void TearDown() override {
        qInstallMessageHandler(previousHandler_);
        EXPECT_TRUE(qtWarnings.empty()) << testing::PrintToString(qtWarnings);
    }
    QtMessageHandler previousHandler_ = nullptr;

    PinnedScreenshotWindow* window(const QUuid& id) {
        return coordinator.pinnedWindows().value(id);
    }
    PinnedScreenshotView* view(const QUuid& id) {
        return qobject_cast<PinnedScreenshotView*>(window(id)->contentView());
    }
    bool isEmpty() const {
        return coordinator.pinnedWindows().isEmpty() && coordinator.windowModels().isEmpty() &&
               coordinator.windowDelegateCount() == 0;
    }

    PinnedScreenshotCoordinator coordinator;
};

TEST_F(PinnedScreenshotCoordinatorTest, WindowAndModelSizes) {
    struct Case {
        QSize image;
        QSize window;
        double ratio;
        QSizeF modelSize;
    };
    const Case cases[] = {
        {{3000, 1500}, {1200, 600}, 2.0, {1200, 1200}},
        {{500, 400}, {500, 400}, 1.25, {500, 400}},
        {{50, 30}, {100, 100}, 50.0 / 30.0, {100, 100}},
        {{2400, 60}, {1200, 100}, 40.0, {1200, 100}},
        {{600, 3000}, {240, 1200}, 0.2, {600, 1200}},
        {{0, 0}, {100, 100}, 1.0, {100, 100}},
    };
    const QPointF centre = QRectF(QGuiApplication::primaryScreen()->availableGeometry()).center();
    for (const Case& c : cases) {
        const QImage image =
            c.image.isEmpty() ? QImage() : imageOfSize(c.image.width(), c.image.height());
        const QUuid id = coordinator.pinScreenshot(image, true);
        PinnedScreenshotWindow* w = window(id);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->size(), c.window) << c.image.width() << "x" << c.image.height();
        EXPECT_NEAR(QRectF(w->geometry()).center().x(), centre.x(), 1.0);
        EXPECT_NEAR(QRectF(w->geometry()).center().y(), centre.y(), 1.0);
        EXPECT_DOUBLE_EQ(w->imageAspectRatio, c.ratio);
        ASSERT_TRUE(w->resizeDelegate);
        EXPECT_DOUBLE_EQ(w->resizeDelegate->aspectRatio, c.ratio);
        EXPECT_EQ(w->delegate(), w->resizeDelegate.get());
        const lumadex::PinnedScreenshotModel& model = coordinator.windowModels().value(id);
        EXPECT_EQ(model.size, c.modelSize);
        EXPECT_EQ(model.opacity, 1.0);
        EXPECT_EQ(model.position, QPointF(0, 0));
        EXPECT_TRUE(w->isVisible());
        EXPECT_TRUE(w->windowFlags() & Qt::FramelessWindowHint);
        EXPECT_TRUE(w->windowFlags() & Qt::WindowStaysOnTopHint);
        EXPECT_EQ(w->minimumSize(), QSize(100, 100));
        EXPECT_EQ(w->maximumSize(), QSize(1200, 1200));
        EXPECT_EQ(w->windowOpacity(), 1.0);
    }
    EXPECT_EQ(coordinator.pinnedWindows().size(), 6);
    EXPECT_EQ(coordinator.windowDelegateCount(), 0u);
}

TEST_F(PinnedScreenshotCoordinatorTest, TheSameImageTwiceGivesTwoPins) {
    const QImage image = imageOfSize(400, 300);
    const QUuid first = coordinator.pinScreenshot(image, true);
    const QUuid second = coordinator.pinScreenshot(image, true);
    EXPECT_NE(first, second);
    EXPECT_NE(window(first), window(second));
    EXPECT_EQ(coordinator.windowModels().size(), 2);
}

TEST_F(PinnedScreenshotCoordinatorTest, NotBroughtToFrontIsRegisteredButHidden) {
    const QUuid id = coordinator.pinScreenshot(imageOfSize(400, 300), false);
    ASSERT_NE(window(id), nullptr);
    EXPECT_FALSE(window(id)->isVisible());
    EXPECT_TRUE(coordinator.windowModels().contains(id));
}

TEST_F(PinnedScreenshotCoordinatorTest, CloseButtonThenEscapeSendOneRequest) {
    const QUuid id = coordinator.pinScreenshot(imageOfSize(400, 300), true);
    QPointer<PinnedScreenshotWindow> w = window(id);
    QPointer<PinnedScreenshotView> v = view(id);
    ASSERT_TRUE(v);
    EXPECT_FALSE(v->closeButton()->isVisible()) << "hidden until the pointer comes in";
    v->setHovering(true);
    EXPECT_TRUE(v->closeButton()->isVisible());
    EXPECT_EQ(v->closeButton()->toolTip(), "Close (Esc)");

    v->closeButton()->click();
    // Forgotten at once; the window goes on a later turn.
    EXPECT_TRUE(isEmpty());
    ASSERT_TRUE(w);
    EXPECT_FALSE(w->isVisible());
    EXPECT_TRUE(w->isClosing());
    EXPECT_EQ(w->contentView(), nullptr);
    if (v) {
        EXPECT_FALSE(v->isActive());
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QCoreApplication::sendEvent(v, &escape);
    }
    coordinator.closePinnedWindow(id); // a second request for the same id does nothing
    runLaterTurns();
    EXPECT_FALSE(w) << "the window is closed and released";
    EXPECT_FALSE(v);
}

TEST_F(PinnedScreenshotCoordinatorTest, HoverAndClickPaintTheCloseButtonWithoutWarnings) {
    const QUuid id = coordinator.pinScreenshot(imageOfSize(400, 300), true);
    QPointer<PinnedScreenshotWindow> w = window(id);
    QPointer<PinnedScreenshotView> v = view(id);
    ASSERT_TRUE(v);
    v->setHovering(true);
    QTest::qWait(300); // the fade-in, painted frame by frame
    const QImage shown = w->grab().toImage();
    // The button is painted in the top-right corner: not the image's colour there any more.
    const QPoint corner(v->width() - 8 - 12, 8 + 12);
    EXPECT_NE(shown.pixelColor(corner * shown.devicePixelRatio()), QColor(Qt::darkCyan));
    QTest::mouseMove(v->closeButton());
    QTest::qWait(50);
    QTest::mouseClick(v->closeButton(), Qt::LeftButton);
    runLaterTurns();
    EXPECT_TRUE(isEmpty());
}

TEST_F(PinnedScreenshotCoordinatorTest, EscapeClosesThePin) {
    const QUuid id = coordinator.pinScreenshot(imageOfSize(400, 300), true);
    QPointer<PinnedScreenshotWindow> w = window(id);
    QTest::keyClick(view(id), Qt::Key_Escape);
    EXPECT_TRUE(isEmpty());
    runLaterTurns();
    EXPECT_FALSE(w);
}

TEST_F(PinnedScreenshotCoordinatorTest, AWindowClosedFromOutsideIsForgotten) {
    const QUuid keep = coordinator.pinScreenshot(imageOfSize(400, 300), true);
    const QUuid id = coordinator.pinScreenshot(imageOfSize(400, 300), true);
    QPointer<PinnedScreenshotWindow> w = window(id);
    std::shared_ptr<PinnedScreenshotWindowDelegate> delegate = w->resizeDelegate;
    // As the window manager's close does: through QWidget's own close.
    static_cast<QWidget*>(w.data())->close();
    EXPECT_TRUE(delegate->isInvalidated);
    EXPECT_FALSE(coordinator.pinnedWindows().contains(id));
    EXPECT_FALSE(coordinator.windowModels().contains(id));
    EXPECT_TRUE(coordinator.windowModels().contains(keep));
    runLaterTurns();
    EXPECT_FALSE(w);
    coordinator.pinnedWindowDidClose(id); // reported again: nothing happens
    EXPECT_EQ(coordinator.windowModels().size(), 1);
}

TEST(PinnedScreenshotWindow, ClosingTwiceNeverReportsToTheDelegate) {
    QPointer<PinnedScreenshotWindow> window = new PinnedScreenshotWindow(QRect(0, 0, 200, 100));
    auto delegate = std::make_shared<PinnedScreenshotWindowDelegate>(2.0);
    int reports = 0;
    delegate->onClose = [&] { ++reports; };
    window->resizeDelegate = delegate;
    window->setDelegate(delegate);
    window->show();
    window->close();
    window->close();
    EXPECT_EQ(reports, 0);
    EXPECT_TRUE(delegate->isInvalidated);
    EXPECT_EQ(window->delegate(), nullptr);
    EXPECT_FALSE(window->resizeDelegate);
    runLaterTurns();
    EXPECT_FALSE(window);
}

TEST(PinnedScreenshotWindow, EdgeDragsKeepTheImageRatio) {
    auto* window = new PinnedScreenshotWindow(QRect(100, 100, 800, 400));
    window->resizeDelegate = std::make_shared<PinnedScreenshotWindowDelegate>(2.0);
    window->setMinimumSize(100, 100);
    window->setMaximumSize(1200, 1200);
    auto* view = new PinnedScreenshotView(imageOfSize(800, 400), [] {});
    window->setContentView(view);
    window->show();
    // Drag the right edge 100 to the right: 900 × 450.
    const QPoint grip(798, 200);
    QTest::mousePress(view, Qt::LeftButton, Qt::NoModifier, grip);
    QMouseEvent move(QEvent::MouseMove, QPointF(grip + QPoint(100, 0)),
                     QPointF(view->mapToGlobal(grip + QPoint(100, 0))), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(view, &move);
    QTest::mouseRelease(view, Qt::LeftButton, Qt::NoModifier, grip + QPoint(100, 0));
    EXPECT_EQ(window->size(), QSize(900, 450));
    EXPECT_EQ(view->size(), QSize(900, 450));
    window->close();
    runLaterTurns();
}

} // namespace
