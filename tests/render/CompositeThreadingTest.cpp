// Where a composite is drawn: the frame views on the calling (GUI) thread, as their contract
// asks, the rest on the renderer's composite queue, with the same pixels as a render drawn
// entirely on the GUI thread.
#include "render/ImageRendererService.h"

#include <QCoreApplication>
#include <QThread>
#include <gtest/gtest.h>

using namespace lumadex;

namespace {

// The painted frames, noting the thread of each request.
struct ThreadNotingFrames final : FrameViewRenderer {
    std::optional<QImage> render(const FrameView& view) override {
        threads.push_back(QThread::currentThread());
        return painted.render(view);
    }
    PaintedFrameViewRenderer painted;
    std::vector<QThread*> threads;
};

Picture shot() {
    QImage image(QSize(400, 300), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::darkCyan);
    return Picture::fromPixels(image);
}

} // namespace

TEST(CompositeThreading, FramesAreDrawnOnTheCallingThreadAndTheRestOnTheQueue) {
    BlurEffectRenderer blur;
    ImageRendererService service(blur);
    auto frames = std::make_shared<ThreadNotingFrames>();
    service.setFrameViewRenderer(frames);
    const std::vector<AnyAnnotation> none;

    for (const FrameStyle style : {FrameStyle::macOS, FrameStyle::stack2, FrameStyle::none}) {
        frames->threads.clear();
        QThread* finishedOn = nullptr;
        QFuture<RenderResult> queued =
            service.renderComposite(shot(), {}, {}, style, 1, {500, 400}, 0, none)
                .then([&](RenderResult result) {
                    finishedOn = QThread::currentThread();
                    return result;
                });
        const RenderResult asynchronous = queued.result();
        ASSERT_TRUE(asynchronous);
        EXPECT_NE(finishedOn, QThread::currentThread()) << "drawn off the GUI thread";
        for (QThread* thread : frames->threads) {
            EXPECT_EQ(thread, QThread::currentThread()) << "frame views on the GUI thread only";
        }
        EXPECT_EQ(frames->threads.empty(), style == FrameStyle::none);
        const RenderResult direct =
            service.renderCompositeNow(shot(), {}, {}, style, 1, {500, 400}, 0, none);
        ASSERT_TRUE(direct);
        EXPECT_EQ(asynchronous->pixels, direct->pixels) << static_cast<int>(style);
    }
}

TEST(CompositeThreading, AnInvalidGeometryFailsBeforeAnyWorkIsQueued) {
    BlurEffectRenderer blur;
    ImageRendererService service(blur);
    QFuture<RenderResult> failed =
        service.renderComposite(shot(), {}, {}, FrameStyle::none, 1, {0, 400}, 0, {});
    ASSERT_TRUE(failed.isFinished());
    ASSERT_FALSE(failed.result());
    EXPECT_EQ(failed.result().error(), ExportError::renderingFailed());
}
