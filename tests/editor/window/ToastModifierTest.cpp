#include "QtPrinters.h"

#include "ManualDelayClock.h"
#include "editor/core/Toast.h"
#include "editor/window/ToastModifier.h"

#include <QPropertyAnimation>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

namespace lumadex {
namespace {

// A window-sized host with its toast slot on a clock the test moves.
class ToastModifierTest : public ::testing::Test {
protected:
    void SetUp() override {
        host.resize(800, 600);
        host.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
    }

    QWidget host;
    test::ManualDelayClock clock;
    ToastModifier modifier{&host, clock};
};

TEST_F(ToastModifierTest, AToastClearsAfterItsDurationWithAnEaseOutFade) {
    modifier.show(ToastType::success, QStringLiteral("Copied to clipboard"), 2.0);
    ToastView* view = modifier.toastView();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->objectName(), "editor.toast");
    EXPECT_EQ(view->parentWidget(), &host);
    // Slides in from above the top edge to its place.
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return view->geometry().top() == ToastModifier::topPadding; }, 2000))
        << view->geometry().top();
    EXPECT_EQ(view->geometry().center().x(), host.rect().center().x()) << "top centre";

    clock.advance(1.9);
    EXPECT_TRUE(modifier.toast().has_value());
    clock.advance(0.1);
    EXPECT_FALSE(modifier.toast().has_value());
    EXPECT_EQ(modifier.toastView(), nullptr);
    QPropertyAnimation* fade = modifier.fadeOut();
    ASSERT_NE(fade, nullptr) << "the toast leaves with a fade";
    EXPECT_EQ(fade->duration(), 300);
    EXPECT_EQ(fade->endValue().toDouble(), 0.0);
    EXPECT_EQ(fade->easingCurve().type(), QEasingCurve::OutQuad);
    QPointer<QObject> leaving = fade->parent();
    EXPECT_TRUE(QTest::qWaitFor([&] { return leaving.isNull(); }, 2000));
}

TEST_F(ToastModifierTest, ClearingEarlyRemovesAtOnceAndTheOldTimerChangesNothing) {
    modifier.show(ToastType::info, QStringLiteral("Scanning text..."), 3.0);
    QPointer<ToastView> view = modifier.toastView();
    modifier.setToast(std::nullopt);
    EXPECT_TRUE(view.isNull()) << "removed at once, with no fade";
    EXPECT_EQ(clock.pending(), 0);

    clock.advance(1.0);
    modifier.show(ToastType::error, QStringLiteral("Copy failed: x"), 4.0);
    clock.advance(2.5);
    EXPECT_TRUE(modifier.toast().has_value())
        << "the first toast's time does not clear the new one";
}

TEST_F(ToastModifierTest, AReplacementGetsItsOwnFullDuration) {
    modifier.show(ToastType::success, QStringLiteral("first"), 2.0);
    clock.advance(1.5);
    modifier.show(ToastType::error, QStringLiteral("second"), 2.0);
    ASSERT_NE(modifier.toastView(), nullptr);
    EXPECT_EQ(modifier.toastView()->toast().message, "second");
    EXPECT_EQ(modifier.toastView()->toast().type, ToastType::error);
    clock.advance(1.0);
    EXPECT_EQ(modifier.toast()->message, "second") << "2.5 s after the first, 1 s after the second";
    clock.advance(1.0);
    EXPECT_FALSE(modifier.toast().has_value());
}

TEST_F(ToastModifierTest, AHiddenHostNeverClearsItsValue) {
    modifier.show(ToastType::success, QStringLiteral("kept"), 2.0);
    host.hide();
    EXPECT_FALSE(modifier.isActive());
    EXPECT_EQ(modifier.toastView(), nullptr) << "nothing shown";
    clock.advance(10);
    ASSERT_TRUE(modifier.toast().has_value());
    EXPECT_EQ(modifier.toast()->message, "kept");
    modifier.show(ToastType::info, QStringLiteral("while hidden"), 1.0);
    EXPECT_EQ(modifier.toastView(), nullptr);
    EXPECT_EQ(clock.pending(), 0);
}

TEST(ToastView, EachKindHasItsSymbolAndTintAndTheMessageVerbatim) {
    const struct {
        ToastType type;
        const char* symbol;
        QColor tint;
    } cases[] = {
        {ToastType::success, "checkmark.circle.fill", QColor(52, 199, 89)},
        {ToastType::error, "xmark.circle.fill", QColor(255, 59, 48)},
        {ToastType::info, "info.circle.fill", QColor(0, 122, 255)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ToastView::symbolName(c.type), c.symbol);
        EXPECT_EQ(ToastView::tint(c.type), c.tint);
        // The symbol is drawn in its tint: a pixel of the capsule's symbol carries it.
        ToastView view(ToastData{c.type, QStringLiteral("<b>Redacted 3</b>"), 2.0});
        view.resize(view.sizeHint());
        const QImage image = view.grab().toImage();
        // Inside the symbol's disc, clear of its white mark.
        const QPoint symbolCentre(12 + 16 + 4, view.height() / 2);
        EXPECT_NEAR(image.pixelColor(symbolCentre).hueF(), c.tint.hueF(), 0.02)
            << c.symbol << " at " << symbolCentre.x();
        EXPECT_EQ(view.accessibleName(), "<b>Redacted 3</b>");
    }
}

} // namespace
} // namespace lumadex
