// The capture toolbar beside an adjustable selection, on the offscreen platform: what each of
// its buttons reports, where it sits, and what it shows of the annotation state.
#include "capture/CaptureToolbar.h"
#include "FakePlatform.h"
#include "RegionOverlayTestSupport.h"
#include "capture/CaptureToolbarView.h"
#include "capture/ScreenSnapshotProvider.h"
#include "capture/overlay/RegionCaptureOverlayView.h"
#include "capture/overlay/RegionCaptureWindow.h"
#include "editor/annotation-editing/AnnotationHistoryService.h"
#include "editor/annotation-editing/AnnotationViewModel.h"
#include "editor/annotation-editing/NamedColors.h"

#include "ToolbarResultTable.h"
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

using namespace lumadex;

namespace {

class StillGrabber : public test::FakeGrabber {
public:
    std::expected<QImage, ScreenGrabError> grabArea(const QRect& pixels) override {
        return test::patternStill(pixels.width(), pixels.height(), 1);
    }
};

class ConfirmationTest : public ::testing::Test {
protected:
    ConfirmationTest() {
        layout->list = {test::display(1, QGuiApplication::primaryScreen()->geometry(), 1, true)};
    }
    ~ConfirmationTest() override {
        window.reset();
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
        while (QGuiApplication::overrideCursor() != nullptr) {
            QGuiApplication::restoreOverrideCursor();
        }
    }

    // A new capture in confirmation mode with a released selection beside its toolbar.
    CaptureToolbarView* selectWithToolbar(QPointF from = {40, 30}, QPointF to = {140, 90}) {
        window.reset();
        results.clear();
        window = std::make_unique<RegionCaptureWindow>(
            provider, [] { return std::vector<WindowInfo>{}; },
            RegionCaptureOptions{.confirmationMode = true, .magnifierEnabled = false},
            [this](const RegionCaptureResult& result) {
                results.push_back(result);
                window->close();
            });
        window->beginCapture();
        QCoreApplication::processEvents();
        test::Mouse(window->overlayView()).drag(from, to);
        QCoreApplication::processEvents(); // the first tool delivery (select) is ignored
        return window->overlayView()->findChild<CaptureToolbarView*>();
    }

    void click(CaptureToolbarView* toolbar, const QString& identifier) {
        QAbstractButton* button = toolbar->button(identifier);
        ASSERT_NE(button, nullptr) << identifier.toStdString();
        QTest::mouseClick(button, Qt::LeftButton);
        // A tool change is followed one event-loop turn later.
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }

    std::shared_ptr<StillGrabber> grabber = std::make_shared<StillGrabber>();
    std::shared_ptr<test::FakeDisplayLayout> layout = std::make_shared<test::FakeDisplayLayout>();
    std::shared_ptr<ScreenSnapshotProvider> provider =
        std::make_shared<ScreenSnapshotProvider>(grabber, layout);
    std::unique_ptr<RegionCaptureWindow> window;
    std::vector<RegionCaptureResult> results;
};

} // namespace

TEST_F(ConfirmationTest, EachButtonReportsItsActionToolImageAndRectangleOnce) {
    for (const test::ToolbarButtonCase& c : test::toolbarButtonCases) {
        SCOPED_TRACE(c.button);
        CaptureToolbarView* toolbar = selectWithToolbar();
        ASSERT_NE(toolbar, nullptr);
        ASSERT_TRUE(results.empty());
        click(toolbar, QStringLiteral("captureToolbar.") + QLatin1String(c.button));
        QCoreApplication::processEvents();
        ASSERT_EQ(results.size(), 1u);
        if (!c.action) {
            EXPECT_TRUE(std::holds_alternative<RegionCaptureCancelled>(results[0]));
            continue;
        }
        const auto* success = std::get_if<RegionCaptureSuccess>(&results[0]);
        ASSERT_NE(success, nullptr);
        EXPECT_EQ(success->action, *c.action);
        EXPECT_EQ(success->initialTool, c.tool);
        EXPECT_TRUE(success->annotations.empty());
        EXPECT_EQ(success->rect, QRectF(40, 30, 100, 60));
        ASSERT_TRUE(success->image.has_value());
        ASSERT_EQ(success->image->size(), QSize(100, 60));
        // The pixels of the selection: the pattern encodes each pixel's position.
        EXPECT_EQ(success->image->pixel(0, 0), qRgb(40, 30, 0));
        EXPECT_EQ(success->image->pixel(99, 59), qRgb(139, 89, 0));
    }
}

TEST_F(ConfirmationTest, ActionsReportTheSelectionAsAdjusted) {
    CaptureToolbarView* toolbar = selectWithToolbar();
    ASSERT_NE(toolbar, nullptr);
    test::Mouse mouse(window->overlayView());
    mouse.drag({90, 60}, {110, 70}); // moves the selection by (20, 10)
    ASSERT_TRUE(results.empty());
    click(toolbar, QStringLiteral("captureToolbar.pin"));
    ASSERT_EQ(results.size(), 1u);
    const auto& success = std::get<RegionCaptureSuccess>(results[0]);
    EXPECT_EQ(success.rect, QRectF(60, 40, 100, 60));
    EXPECT_EQ(success.image->pixel(0, 0), qRgb(60, 40, 0));
}

TEST_F(ConfirmationTest, ASwatchThenDoneReportsEditWithoutATool) {
    CaptureToolbarView* toolbar = selectWithToolbar();
    ASSERT_NE(toolbar, nullptr);
    EXPECT_TRUE(toolbar->isHighlighted(QStringLiteral("captureToolbar.swatch.0"))); // red
    click(toolbar, QStringLiteral("captureToolbar.swatch.4"));                      // blue
    EXPECT_TRUE(results.empty());
    EXPECT_TRUE(toolbar->isHighlighted(QStringLiteral("captureToolbar.swatch.4")));
    EXPECT_FALSE(toolbar->isHighlighted(QStringLiteral("captureToolbar.swatch.0")));
    EXPECT_EQ(window->overlayView()->annotationViewModel().toolSettings().color, namedColors::blue);
    click(toolbar, QStringLiteral("captureToolbar.done"));
    ASSERT_EQ(results.size(), 1u);
    const auto& success = std::get<RegionCaptureSuccess>(results[0]);
    EXPECT_EQ(success.action, CaptureAction::edit);
    EXPECT_EQ(success.initialTool, std::nullopt);
}

TEST_F(ConfirmationTest, APressOutsideRemovesTheToolbarAndANewSelectionBringsANewOne) {
    CaptureToolbarView* first = selectWithToolbar();
    ASSERT_NE(first, nullptr);
    QPointer<CaptureToolbarView> guard(first);
    test::Mouse mouse(window->overlayView());
    mouse.press({400, 300});
    EXPECT_EQ(window->overlayView()->phase(), RegionCaptureOverlayView::Phase::selecting);
    EXPECT_TRUE(guard.isNull() || !guard->isVisible());
    mouse.move({500, 380});
    mouse.release({500, 380});
    QCoreApplication::processEvents();
    auto* second = window->overlayView()->findChild<CaptureToolbarView*>();
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(second->isVisible());
    EXPECT_TRUE(results.empty());
    click(second, QStringLiteral("captureToolbar.copy"));
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(std::get<RegionCaptureSuccess>(results[0]).rect, QRectF(400, 300, 100, 80));
}

TEST_F(ConfirmationTest, EscapeCancelsWithTheToolbarShown) {
    ASSERT_NE(selectWithToolbar(), nullptr);
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(window.get(), &escape);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_TRUE(std::holds_alternative<RegionCaptureCancelled>(results[0]));
}

TEST_F(ConfirmationTest, TheToolbarSitsBelowTheSelectionAndFlipsAboveAtTheBottom) {
    CaptureToolbarView* toolbar = selectWithToolbar({300, 200}, {500, 300});
    ASSERT_NE(toolbar, nullptr);
    const QRect below = toolbar->geometry();
    EXPECT_EQ(below.top(), 300 + 10);
    EXPECT_NEAR(QRectF(below).center().x(), 400, 1);
    const QSize view = window->overlayView()->size();
    toolbar = selectWithToolbar({300, view.height() - 60.0}, {400, view.height() - 10.0});
    ASSERT_NE(toolbar, nullptr);
    EXPECT_EQ(toolbar->geometry().bottom() + 1, view.height() - 60 - 10);
}

TEST(CaptureToolbarPlacement, FollowsTheSelectionAndStaysInside) {
    const QSizeF bar(400, 38);
    const QSizeF view(1000, 800);
    struct Case {
        QRectF selection;
        QRectF expected;
    } cases[] = {
        {{100, 100, 400, 200}, {100, 310, 400, 38}}, // centred, 10 below
        {{100, 700, 400, 90}, {100, 652, 400, 38}},  // no room below: 10 above
        {{0, 0, 1000, 800}, {300, 4, 400, 38}},      // whole display: 4 inside the top
        {{0, 100, 100, 100}, {4, 210, 400, 38}},     // kept 4 inside the left edge
        {{950, 100, 50, 100}, {596, 210, 400, 38}},  // and the right edge
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CaptureToolbar::placement(c.selection, bar, view), c.expected)
            << c.selection.x() << "," << c.selection.y();
    }
}

TEST(CaptureToolbarView, FollowsTheViewModelAndDropsASelectedToolOnASecondClick) {
    AnnotationViewModel model(new AnnotationHistoryService(nullptr));
    std::vector<CaptureAction> actions;
    int cancels = 0;
    int confirms = 0;
    CaptureToolbarView bar(
        model, [&](CaptureAction a) { actions.push_back(a); }, [&] { ++cancels; },
        [&] { ++confirms; }, CaptureToolbarView::selectionTools(),
        CaptureToolbarView::selectionSwatches());
    const QString rectangle = QStringLiteral("captureToolbar.tool.rectangle");
    EXPECT_FALSE(bar.isHighlighted(rectangle)); // select is current: nothing highlighted
    EXPECT_EQ(bar.button(rectangle)->toolTip(), QStringLiteral("Rectangle"));
    EXPECT_EQ(bar.button(QStringLiteral("captureToolbar.done"))->toolTip(), QStringLiteral("Done"));
    EXPECT_TRUE(bar.button(QStringLiteral("captureToolbar.done"))->text().isEmpty());

    QTest::mouseClick(bar.button(rectangle), Qt::LeftButton);
    EXPECT_EQ(model.currentTool(), AnnotationTool::rectangle);
    EXPECT_TRUE(bar.isHighlighted(rectangle));
    QTest::mouseClick(bar.button(rectangle), Qt::LeftButton);
    EXPECT_EQ(model.currentTool(), AnnotationTool::select);
    EXPECT_FALSE(bar.isHighlighted(rectangle));

    model.updateColor(namedColors::purple); // equal to no swatch: no ring
    for (int i = 0; i < 7; ++i) {
        EXPECT_FALSE(bar.isHighlighted(QStringLiteral("captureToolbar.swatch.%1").arg(i)));
    }
    for (const char* name : {"copy", "save", "pin", "ocr", "cancel", "done"}) {
        QTest::mouseClick(bar.button(QStringLiteral("captureToolbar.") + QLatin1String(name)),
                          Qt::LeftButton);
    }
    EXPECT_EQ(actions, (std::vector<CaptureAction>{CaptureAction::copy, CaptureAction::save,
                                                   CaptureAction::pin, CaptureAction::ocr}));
    EXPECT_EQ(cancels, 1);
    EXPECT_EQ(confirms, 1);
    EXPECT_EQ(bar.separatorCount(), 3);
}

TEST(CaptureToolbarView, WithoutToolsOrSwatchesKeepsSeparatorsAndActions) {
    AnnotationViewModel model(new AnnotationHistoryService(nullptr));
    CaptureToolbarView bar(model, {}, {}, {}, {}, {});
    EXPECT_EQ(bar.separatorCount(), 3);
    EXPECT_EQ(bar.findChildren<QAbstractButton*>().size(), 6);
    QTest::mouseClick(bar.button(QStringLiteral("captureToolbar.copy")),
                      Qt::LeftButton); // no crash
}

namespace {

int colourDistance(QColor a, QColor b) {
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) +
           std::abs(a.blue() - b.blue());
}

} // namespace

// The bar as laid out: 8 tools and 6 actions of 26, 7 swatches of 16, 3 separators of 1, 23
// gaps of 6 and margins of 8 and 6: 633 × 38. The selection ring of a 16-point swatch lies 2
// outside it, over the gap, and takes no room.
TEST(CaptureToolbarView, SwatchesAreSixteenWithTheirRingDrawnOutside) {
    AnnotationViewModel model(new AnnotationHistoryService(nullptr));
    CaptureToolbarView bar(model, {}, {}, {}, CaptureToolbarView::selectionTools(),
                           CaptureToolbarView::selectionSwatches());
    EXPECT_EQ(bar.sizeHint(), QSize(633, 38));
    EXPECT_EQ(bar.size(), QSize(633, 38));
    QAbstractButton* red = bar.button(QStringLiteral("captureToolbar.swatch.0"));
    QAbstractButton* orange = bar.button(QStringLiteral("captureToolbar.swatch.1"));
    ASSERT_NE(red, nullptr);
    EXPECT_EQ(red->size(), QSize(16, 16));
    ASSERT_TRUE(bar.isHighlighted(QStringLiteral("captureToolbar.swatch.0")));

    bar.setGraphicsEffect(nullptr); // the bar's shadow is not what is looked at here
    const QImage shown = bar.grab().toImage();
    const QColor accent = bar.palette().color(QPalette::Highlight);
    const QColor background = bar.palette().color(QPalette::Window);
    // One point right of each swatch's edge, across from its centre: the ring (radius 9 to 11).
    const auto besideRight = [&](QAbstractButton* swatch) {
        const QPoint centre = swatch->geometry().topLeft() + QPoint(8, 8);
        return shown.pixelColor((centre + QPoint(9, 0)) * shown.devicePixelRatio());
    };
    EXPECT_LT(colourDistance(besideRight(red), accent), 60)
        << besideRight(red).name().toStdString();
    EXPECT_EQ(besideRight(orange), background);
    EXPECT_FALSE(red->geometry().contains(red->geometry().center() + QPoint(9, 0)))
        << "the ring is outside the swatch";
}
