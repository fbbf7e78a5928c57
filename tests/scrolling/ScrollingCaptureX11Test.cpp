// The real pipeline on a real X server: a window scrolls a known page by itself at a steady
// rate while the screen frame source grabs its rectangle and the stitch worker joins the
// frames; the result is the page.
#include "ScrollingDoubles.h"
#include "SyntheticScrollPage.h"
#include "platform/X11Platform.h"
#include "scrolling/ScrollingCapturePipeline.h"

#include <QPainter>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

namespace lumadex::test {
namespace {

// Shows the page from row `top`, moving down `step` rows every 16 ms until the last row shows.
class ScrollingPageWindow : public QWidget {
public:
    ScrollingPageWindow(QImage page, int height, int step) : page_(std::move(page)), step_(step) {
        setWindowFlags(Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint);
        setAttribute(Qt::WA_OpaquePaintEvent);
        setFixedSize(page_.width(), height);
        timer_.setTimerType(Qt::PreciseTimer);
        QObject::connect(&timer_, &QTimer::timeout, this, [this] {
            top_ = std::min(top_ + step_, page_.height() - this->height());
            repaint();
            if (atBottom()) {
                timer_.stop();
            }
        });
    }
    void startScrolling() { timer_.start(16); }
    bool atBottom() const { return top_ == page_.height() - height(); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.drawImage(0, -top_, page_);
    }

private:
    QImage page_;
    int step_;
    int top_ = 0;
    QTimer timer_;
};

TEST(ScrollingCaptureX11, AWindowScrollingByItselfIsStitchedIntoItsWholePage) {
    std::unique_ptr<X11Platform> platform = X11Platform::open();
    ASSERT_TRUE(platform);
    const QImage page =
        testing::syntheticPage(600, 1800, 21).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    ScrollingPageWindow window(page, 400, 5); // about 300 rows a second
    window.move(120, 80);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    spinFor(200);

    const ScrollingStitchEngineConfig config =
        ScrollingCaptureService::engineConfig({0.3, 500, {}});
    std::shared_ptr<ScrollingStitchWorkerProtocol> worker = makeScrollingStitchWorker(config);
    std::int64_t appended = 0;
    worker->beginRun([&](const ScrollingSourceFrame&, const ScrollingStitchOutcome& outcome) {
        appended += outcome.appended ? 1 : 0;
    });
    std::shared_ptr<ScrollingFrameSourceProtocol> source =
        screenFrameSources(platform->screenGrabber(), platform->displayLayout())(30, 15);
    source->setFrameHandler([worker](const ScrollingSourceFrame& frame) { worker->submit(frame); });
    QFuture<std::expected<void, FrameSourceStartError>> started =
        source->start(QRectF(window.geometry()));
    ASSERT_TRUE(spinUntil([&] { return started.isFinished(); }));
    ASSERT_TRUE(started.result());
    ASSERT_TRUE(spinUntil([&] { return appended >= 1; })); // the seed at the top

    window.startScrolling();
    ASSERT_TRUE(spinUntil([&] { return window.atBottom(); }, 20000));
    spinFor(600); // frames of the last position
    QFuture<void> stopped = source->stop();
    ASSERT_TRUE(spinUntil([&] { return stopped.isFinished(); }));
    QFuture<ScrollingStitchSnapshot> finished = worker->finish();
    ASSERT_TRUE(spinUntil([&] { return finished.isFinished(); }, 20000));

    const ScrollingStitchSnapshot snapshot = finished.result();
    ASSERT_TRUE(snapshot.image);
    EXPECT_GE(snapshot.acceptedFrameCount, 5);
    EXPECT_EQ(snapshot.matchFailureCount, 0);
    ASSERT_EQ(snapshot.image->size(), page.size());
    for (int y = 0; y < page.height(); ++y) {
        ASSERT_EQ(std::memcmp(snapshot.image->constScanLine(y), page.constScanLine(y),
                              std::size_t(page.width()) * 4),
                  0)
            << "row " << y;
    }
}

} // namespace
} // namespace lumadex::test
