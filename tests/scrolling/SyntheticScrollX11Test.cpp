// Synthetic wheel scrolling on a real X server: a tall scroll area of our own is scrolled at
// its centre, the pixels per click are learned from the shifts, and the pointer goes back.
#include "ScrollingDoubles.h"
#include "platform/X11Platform.h"
#include "platform/X11SyntheticScrollService.h"

#include <QCursor>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

namespace lumadex::test {
namespace {

TEST(SyntheticScrollX11, ScrollsTheAreaUnderTheRegionAndLearnsItsPixelsPerClick) {
    std::unique_ptr<X11Platform> platform = X11Platform::open();
    ASSERT_TRUE(platform);
    auto scroll = platform->syntheticScrollService();
    ASSERT_TRUE(scroll->isAvailable());

    QScrollArea area;
    auto* content = new QWidget;
    content->setFixedSize(380, 4000);
    area.setWidget(content);
    area.setGeometry(60, 60, 400, 400);
    area.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&area));
    QScrollBar* bar = area.verticalScrollBar();
    bar->setSingleStep(25);
    const int realPixelsPerClick = 25 * QApplication::wheelScrollLines();

    const QPoint before(700, 600);
    QCursor::setPos(before);
    ASSERT_TRUE(spinUntil([&] { return QCursor::pos() == before; }));

    const QRect viewport(area.viewport()->mapToGlobal(QPoint(0, 0)), area.viewport()->size());
    const AutoScrollConfig config{0.52, 0.05, 0.01, 0.98, 100, 0.0};
    AutoScroller scroller(config, scroll, std::make_shared<FakeStills>());
    QObject context;
    auto* x11 = dynamic_cast<X11SyntheticScrollService*>(scroll.get());
    ASSERT_NE(x11, nullptr);
    for (int step = 0; step < 2; ++step) {
        const int start = bar->value();
        bool done = false;
        scroller.scrollDown(312, viewport, 4, {&context, {}}, [&] { done = true; });
        ASSERT_TRUE(spinUntil([&] { return done; }));
        // Wait until the wheel events have all arrived.
        int last = -1;
        for (int settled = 0; settled < 10;) {
            spinFor(20);
            settled = bar->value() == last ? settled + 1 : 0;
            last = bar->value();
        }
        EXPECT_GT(bar->value(), start) << step;
        scroll->reportMeasuredShift(bar->value() - start);
    }
    EXPECT_NEAR(x11->pixelsPerClick(), realPixelsPerClick, realPixelsPerClick * 0.1);

    scroll->endScrolling();
    EXPECT_TRUE(spinUntil([&] { return QCursor::pos() == before; }));
}

} // namespace
} // namespace lumadex::test
