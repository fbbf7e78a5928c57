// Keeping a pinned window's aspect ratio while resizing, and reporting its close once.
#include "history/PinnedScreenshotWindowDelegate.h"
#include "history/PinnedWindowDelegate.h"

#include <gtest/gtest.h>

using lumadex::PinnedScreenshotWindowDelegate;
using lumadex::PinnedWindowDelegate;

TEST(PinnedWindowResize, KeepsTheRatioWithinTheBounds) {
    struct Case {
        const char* what;
        double ratio;
        QSizeF current;
        QSizeF proposed;
        QSizeF expected;
    };
    const Case cases[] = {
        {"tie goes to the width", 2, {800, 400}, {900, 500}, {900, 450}},
        {"height drives", 0.5, {300, 600}, {310, 700}, {350, 700}},
        {"height floor pushes the width back", 2, {200, 100}, {150, 75}, {200, 100}},
        {"width ceiling", 2, {800, 400}, {3000, 1500}, {1200, 600}},
        {"height ceiling", 0.5, {300, 600}, {300, 2000}, {600, 1200}},
        {"width floor", 1, {300, 300}, {40, 300}, {100, 100}},
        {"wide beyond 12:1: the ceiling wins", 20, {1000, 50}, {500, 25}, {1200, 60}},
        {"tall beyond 1:12: the ceiling wins", 0.05, {50, 1000}, {25, 500}, {60, 1200}},
        {"exactly 12:1 fits both bounds", 12, {600, 50}, {100, 50}, {1200, 100}},
        {"width floor, tall image", 0.25, {100, 400}, {50, 410}, {100, 400}},
    };
    for (const Case& c : cases) {
        const PinnedScreenshotWindowDelegate delegate(c.ratio);
        const QSizeF result = delegate.windowWillResize(c.current, c.proposed);
        EXPECT_NEAR(result.width(), c.expected.width(), 1e-9) << c.what;
        EXPECT_NEAR(result.height(), c.expected.height(), 1e-9) << c.what;
        EXPECT_NEAR(result.width() / result.height(), c.ratio, 1e-9) << c.what;
    }
}

TEST(PinnedWindowResize, ANonPositiveRatioReturnsTheProposalUnchanged) {
    PinnedScreenshotWindowDelegate delegate(0);
    EXPECT_EQ(delegate.aspectRatio, 1.0); // a ratio that is not positive becomes 1.0 ...
    delegate.aspectRatio = 0;             // ... and one forced to 0 leaves sizes alone
    EXPECT_EQ(delegate.windowWillResize({800, 400}, {30, 5000}), QSizeF(30, 5000));
}

template <typename Delegate> void reportsTheCloseOnce(Delegate& delegate, int& calls) {
    delegate.windowWillClose();
    delegate.windowWillClose();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(delegate.isInvalidated);
    EXPECT_FALSE(delegate.onClose);
    EXPECT_TRUE(delegate.windowShouldClose());
}

TEST(PinnedWindowCloseDelegates, ReportOnceEvenWhenTheReportClosesAgain) {
    int calls = 0;
    PinnedScreenshotWindowDelegate resizing(2);
    // A close that re-enters during the report does nothing.
    resizing.onClose = [&] {
        ++calls;
        resizing.windowWillClose();
    };
    reportsTheCloseOnce(resizing, calls);

    calls = 0;
    PinnedWindowDelegate generic([&] { ++calls; });
    reportsTheCloseOnce(generic, calls);
}
