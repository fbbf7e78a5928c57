// The window picker on the offscreen platform: its label rule, hovering, clicking, keys, and
// a picker closed before it was shown.
#include "FakePlatform.h"
#include "ImageDrawCounter.h"
#include "RegionOverlayTestSupport.h"
#include "capture/ScreenSnapshotProvider.h"
#include "capture/overlay/WindowPickerLabel.h"
#include "capture/overlay/WindowPickerOverlayView.h"
#include "capture/overlay/WindowPickerWindow.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <gtest/gtest.h>

using namespace lumadex;

namespace {

WindowInfo window(int64_t id, QString owner, QString title, QRectF bounds) {
    return WindowInfo{id, std::move(owner), std::move(title), bounds, true};
}

class CountingGrabber : public test::FakeGrabber {
public:
    std::function<void()> duringGrab;
    int grabs = 0;
    std::expected<QImage, ScreenGrabError> grabArea(const QRect& pixels) override {
        ++grabs;
        if (duringGrab) {
            duringGrab();
        }
        return test::patternStill(pixels.width(), pixels.height(), 1);
    }
};

class WindowPickerTest : public ::testing::Test {
protected:
    WindowPickerTest() {
        layout->list = {test::display(1, QGuiApplication::primaryScreen()->geometry(), 1, true)};
        picker = std::make_unique<WindowPickerWindow>(
            provider, [this] { return windows; },
            [this](const WindowCaptureResult& result) { results.push_back(result); });
    }
    ~WindowPickerTest() override {
        picker.reset();
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
        while (QGuiApplication::overrideCursor() != nullptr) {
            QGuiApplication::restoreOverrideCursor();
        }
    }

    std::shared_ptr<CountingGrabber> grabber = std::make_shared<CountingGrabber>();
    std::shared_ptr<test::FakeDisplayLayout> layout = std::make_shared<test::FakeDisplayLayout>();
    std::shared_ptr<ScreenSnapshotProvider> provider =
        std::make_shared<ScreenSnapshotProvider>(grabber, layout);
    std::vector<WindowInfo> windows{window(7, "Mail", "Inbox", {100, 100, 300, 200}),
                                    window(8, "Terminal", "", {500, 100, 300, 200})};
    std::unique_ptr<WindowPickerWindow> picker;
    std::vector<WindowCaptureResult> results;
};

} // namespace

TEST(WindowPickerLabel, ShortensByFourCharactersAndAddsDotsUntilItFits) {
    const QFontMetricsF m(windowLabelFont());
    const auto width = [&](const char* text) {
        return m.horizontalAdvance(QString::fromUtf8(text));
    };
    struct Case {
        const char* text;
        qreal width;
        const char* expected;
    } cases[] = {
        {"Mail - Inbox", width("Mail - Inbox"), "Mail - Inbox"},    // fits exactly
        {"abcdefghijkl", width("abcdefgh..."), "abcdefgh..."},      // one pass
        {"abcdefghijkl", width("abcdefgh...") - 0.5, "abcdefg..."}, // each pass measures again
        {"abcdefghijkl", width("abc..."), "abc..."},
        {"abc", 1, "abc"}, // under four: unchanged
        {"abcd", 1, "..."},
        {"🇫🇷🇩🇪🇮🇹🇪🇸🇬🇧", width("🇫🇷..."), "🇫🇷..."}, // flags count as one
        {"", 0, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(shortenedToWidth(QString::fromUtf8(c.text), m, c.width),
                  QString::fromUtf8(c.expected))
            << c.text << " in " << c.width;
    }
}

TEST(WindowPickerLabel, NamesTheOwnerAndTheTitle) {
    EXPECT_EQ(windowLabelText(window(1, "Mail", "Inbox", {})), QStringLiteral("Mail - Inbox"));
    EXPECT_EQ(windowLabelText(window(1, "Mail", "", {})), QStringLiteral("Mail"));
}

TEST_F(WindowPickerTest, ShowsAfterTheStillAndTheListWithTheArrowPushedOnce) {
    bool visibleDuringGrab = true;
    grabber->duringGrab = [&] { visibleDuringGrab = picker->isVisible(); };
    picker->showPicker();
    EXPECT_EQ(grabber->grabs, 1);
    EXPECT_FALSE(visibleDuringGrab);
    EXPECT_TRUE(picker->isVisible());
    ASSERT_TRUE(picker->pickerView()->frozenImage().has_value());
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    picker->close();
    picker->close();
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_FALSE(picker->isVisible());
}

TEST_F(WindowPickerTest, AClosedPickerNeverAppears) {
    picker->close();
    picker->showPicker();
    EXPECT_FALSE(picker->isVisible());
    EXPECT_EQ(grabber->grabs, 0);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST_F(WindowPickerTest, HoverRedrawsOnlyWhenTheWindowChanges) {
    picker->showPicker();
    WindowPickerOverlayView* view = picker->pickerView();
    test::Mouse mouse(view);
    const int initial = view->hoverRepaints();
    mouse.move({150, 150});
    ASSERT_TRUE(view->hoveredWindow().has_value());
    EXPECT_EQ(view->hoveredWindow()->windowID, 7);
    mouse.move({160, 170}); // same window
    EXPECT_EQ(view->hoverRepaints(), initial + 1);
    mouse.move({600, 150}); // another window
    EXPECT_EQ(view->hoveredWindow()->windowID, 8);
    mouse.move({450, 150}); // between them
    EXPECT_FALSE(view->hoveredWindow().has_value());
    EXPECT_EQ(view->hoverRepaints(), initial + 3);
    EXPECT_FALSE(view->hoveredLabel().has_value());
}

TEST_F(WindowPickerTest, TheStillIsDrawnOnceWithTheHoveredWindowTintedInsteadOfDimmed) {
    picker->showPicker();
    WindowPickerOverlayView* view = picker->pickerView();
    test::Mouse(view).move({150, 150});
    ASSERT_TRUE(view->hoveredWindow().has_value());
    EXPECT_DOUBLE_EQ(test::ImageDrawCounter::imagePixelsDrawn(*view),
                     double(view->width()) * view->height());

    QImage shown(view->size(), QImage::Format_ARGB32_Premultiplied);
    view->render(&shown);
    const QImage& still = *view->frozenImage();
    const QPoint inside(390, 250), outside(450, 250); // below the label, beside the window
    EXPECT_EQ(shown.pixel(inside),
              test::layered(still.pixel(inside), WindowPickerOverlayView::highlightColor));
    EXPECT_EQ(shown.pixel(outside),
              test::layered(still.pixel(outside), WindowPickerOverlayView::overlayColor));
}

TEST_F(WindowPickerTest, TheLabelFitsTheWindowLessThirtySixPoints) {
    windows = {window(9, "Preview", QString(80, QLatin1Char('x')), {100, 100, 160, 120})};
    picker->showPicker();
    WindowPickerOverlayView* view = picker->pickerView();
    test::Mouse(view).move({150, 150});
    const std::optional<WindowPickerOverlayView::Label> label = view->hoveredLabel();
    ASSERT_TRUE(label.has_value());
    EXPECT_EQ(label->frame.width(), 160 - 20);
    EXPECT_EQ(label->frame.top(), 100 + 8);
    EXPECT_EQ(label->textRect.width(), 160 - 36);
    EXPECT_TRUE(label->text.endsWith(QStringLiteral("...")));
    EXPECT_LE(QFontMetricsF(windowLabelFont()).horizontalAdvance(label->text), 160 - 36);
    EXPECT_EQ(view->bannerFrame().top(), 40);
    EXPECT_NEAR(view->bannerFrame().center().x(), view->width() / 2.0, 0.5);
}

TEST_F(WindowPickerTest, AClickReportsTheWindowAndOutsideNothing) {
    picker->showPicker();
    test::Mouse mouse(picker->pickerView());
    mouse.click({450, 150}); // the desktop between the windows
    EXPECT_TRUE(results.empty());
    mouse.click({600, 250});
    ASSERT_EQ(results.size(), 1u);
    const auto* info = std::get_if<WindowInfo>(&results[0]);
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->windowID, 8);
    EXPECT_EQ(info->bounds, QRectF(500, 100, 300, 200));
}

TEST_F(WindowPickerTest, EscapeCancelsAndOtherKeysDoNothing) {
    picker->showPicker();
    QKeyEvent other(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(picker.get(), &other);
    EXPECT_TRUE(results.empty());
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(picker.get(), &escape);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_TRUE(std::holds_alternative<WindowCaptureCancelled>(results[0]));
    picker->close();
    QCoreApplication::sendEvent(picker.get(), &escape); // nothing once closed
    EXPECT_EQ(results.size(), 1u);
}
