// The stitch worker over an engine the test holds at will: the single-slot mailbox, outcomes
// coalesced on their way to the GUI thread, and generations that drop the work of a run that
// was reset or begun again.
#include "ScrollingDoubles.h"
#include "scrolling/ScrollingStitchWorker.h"

#include <condition_variable>
#include <gtest/gtest.h>

namespace lumadex::test {
namespace {

using Disposition = ScrollingStitchDisposition;

// Records the frames it stitches (a frame's width is its sequence number + 1) and can hold the
// worker's thread inside process() until the test opens the gate.
struct GatedEngine final : ScrollingStitchEngineProtocol {
    std::mutex mutex;
    std::condition_variable changed;
    bool open = true;
    std::vector<int> stitched;
    int resets = 0;
    bool acceptFrames = true;
    std::vector<Disposition> script; // by the order of stitching; appended once it runs out

    std::int64_t contentHeight() const override { return 100; }
    std::int64_t footerHeight() const override { return 7; }
    std::int64_t contributedFrameCount() const override { return 2; }
    std::int64_t matchFailureCount() const override { return 1; }
    std::int64_t retainedStorageBytes() const override { return 4096; }

    ScrollingStitchOutcome process(const QImage& frame) override {
        std::unique_lock lock(mutex);
        stitched.push_back(frame.width() - 1);
        changed.notify_all();
        changed.wait(lock, [this] { return open; });
        const std::size_t index = stitched.size() - 1;
        const Disposition disposition =
            index < script.size() ? script[index] : Disposition::appended;
        return outcome(disposition, 10, acceptFrames ? std::int64_t(index) + 1 : 0);
    }
    void reset() override {
        std::lock_guard lock(mutex);
        ++resets;
    }
    std::expected<QImage, StitchRenderError> makeImage() const override {
        return QImage(4, 107, QImage::Format_ARGB32_Premultiplied);
    }

    void setOpen(bool value) {
        std::lock_guard lock(mutex);
        open = value;
        changed.notify_all();
    }
    // Waits (off the GUI thread's event loop) until `count` frames have entered process().
    bool waitForStitched(std::size_t count) {
        std::unique_lock lock(mutex);
        return changed.wait_for(lock, std::chrono::seconds(5),
                                [&] { return stitched.size() >= count; });
    }
    std::vector<int> frames() {
        std::lock_guard lock(mutex);
        return stitched;
    }
};

ScrollingSourceFrame frameNumber(int sequence) {
    ScrollingSourceFrame frame{QImage(sequence + 1, 1, QImage::Format_ARGB32_Premultiplied), {}};
    frame.metadata.sequenceNumber = sequence;
    return frame;
}

class StitchWorkerTest : public ::testing::Test {
protected:
    GatedEngine* engine = new GatedEngine;
    std::shared_ptr<ScrollingStitchWorker> worker =
        std::make_shared<ScrollingStitchWorker>(std::unique_ptr<GatedEngine>(engine));
    std::vector<std::pair<int, Disposition>> delivered;

    void begin() {
        worker->beginRun(
            [this](const ScrollingSourceFrame& frame, const ScrollingStitchOutcome& o) {
                delivered.emplace_back(int(frame.metadata.sequenceNumber), o.disposition);
            });
    }
    ScrollingStitchSnapshot finish() {
        QFuture<ScrollingStitchSnapshot> future = worker->finish();
        future.waitForFinished();
        return future.result();
    }
    void TearDown() override { engine->setOpen(true); }
};

TEST_F(StitchWorkerTest, TheEarliestFrameWaitsUntilOneWasAcceptedThenTheNewestWins) {
    struct Case {
        bool seedAccepted;
        std::vector<int> stitched;
    };
    for (const Case& c : {Case{false, {4, 5}}, Case{true, {3, 4, 7}}}) {
        engine = new GatedEngine;
        engine->acceptFrames = c.seedAccepted;
        worker = std::make_shared<ScrollingStitchWorker>(std::unique_ptr<GatedEngine>(engine));
        begin();
        if (c.seedAccepted) {
            worker->submit(frameNumber(3));
            ASSERT_TRUE(engine->waitForStitched(1));
            spinUntil([this] { return !delivered.empty(); });
        }
        engine->setOpen(false);
        worker->submit(frameNumber(4));
        ASSERT_TRUE(engine->waitForStitched(c.stitched.size() - 1));
        for (const int sequence : {5, 6, 7}) {
            worker->submit(frameNumber(sequence));
        }
        EXPECT_EQ(worker->droppedFrames(), 2);
        engine->setOpen(true);
        const ScrollingStitchSnapshot snapshot = finish();
        EXPECT_EQ(engine->frames(), c.stitched) << c.seedAccepted;
        EXPECT_EQ(snapshot.droppedFrameCount, 2);
        delivered.clear();
    }
}

TEST_F(StitchWorkerTest, FramesWithTheSameNumberKeepTheFirstBeforeTheSeedAndTheSecondAfter) {
    for (const bool seedAccepted : {false, true}) {
        engine = new GatedEngine;
        worker = std::make_shared<ScrollingStitchWorker>(std::unique_ptr<GatedEngine>(engine));
        begin();
        if (seedAccepted) {
            worker->submit(frameNumber(1));
            ASSERT_TRUE(engine->waitForStitched(1));
        }
        engine->setOpen(false);
        worker->submit(frameNumber(2));
        ASSERT_TRUE(engine->waitForStitched(seedAccepted ? 2 : 1));
        ScrollingSourceFrame first = frameNumber(5);
        ScrollingSourceFrame second = frameNumber(5);
        second.image = QImage(9, 1, QImage::Format_ARGB32_Premultiplied); // tells them apart
        worker->submit(first);
        worker->submit(second);
        engine->setOpen(true);
        finish();
        EXPECT_EQ(engine->frames().back(), seedAccepted ? 8 : 5) << seedAccepted;
    }
}

TEST_F(StitchWorkerTest, OutcomesThatAppendedNothingReachTheGuiThreadAsTheNewestOnly) {
    engine->script = {Disposition::noMotion, Disposition::duplicate, Disposition::appended,
                      Disposition::noMotion, Disposition::matchFailed};
    begin();
    for (int sequence = 0; sequence < 5; ++sequence) {
        worker->submit(frameNumber(sequence));
        ASSERT_TRUE(engine->waitForStitched(std::size_t(sequence) + 1));
    }
    finish(); // the GUI thread has not run yet: all five wait for it
    ASSERT_TRUE(spinUntil([this] { return delivered.size() >= 2; }));
    spinFor(50);
    EXPECT_EQ(delivered, (std::vector<std::pair<int, Disposition>>{{2, Disposition::appended},
                                                                   {4, Disposition::matchFailed}}));
}

TEST_F(StitchWorkerTest, AResetDropsTheFrameBeingStitchedAndTheRender) {
    begin();
    engine->setOpen(false);
    worker->submit(frameNumber(0));
    ASSERT_TRUE(engine->waitForStitched(1));
    QFuture<ScrollingStitchSnapshot> finishing = worker->finish();
    worker->reset();
    engine->setOpen(true);
    finishing.waitForFinished();
    EXPECT_FALSE(finishing.result().image);
    EXPECT_EQ(finishing.result().acceptedFrameCount, 0);
    spinFor(50);
    EXPECT_TRUE(delivered.empty());

    worker->submit(frameNumber(1)); // not collecting: ignored
    QFuture<std::optional<ScrollingStitchOutcome>> late = worker->process(frameNumber(2));
    late.waitForFinished();
    EXPECT_FALSE(late.result());
    EXPECT_EQ(engine->frames(), std::vector<int>{0});
    EXPECT_EQ(worker->droppedFrames(), 0);
}

TEST_F(StitchWorkerTest, ProcessAnswersItsCallerInOrderAndFinishRendersAfterIt) {
    begin();
    QFuture<std::optional<ScrollingStitchOutcome>> first = worker->process(frameNumber(0));
    QFuture<std::optional<ScrollingStitchOutcome>> second = worker->process(frameNumber(1));
    const ScrollingStitchSnapshot snapshot = finish();
    ASSERT_TRUE(first.result() && second.result());
    EXPECT_EQ(second.result()->acceptedFrameCount, 2);
    EXPECT_EQ(engine->frames(), (std::vector<int>{0, 1}));
    ASSERT_TRUE(snapshot.image);
    EXPECT_EQ(snapshot.image->height(), 107);
    EXPECT_EQ(snapshot.acceptedFrameCount, 2);
    EXPECT_EQ(snapshot.totalHeightPixels, 107);
    EXPECT_EQ(snapshot.retainedStorageBytes, 4096);
    EXPECT_EQ(snapshot.matchFailureCount, 1);
    EXPECT_GT(snapshot.processingTime, 0);
    spinFor(30);
    EXPECT_TRUE(delivered.empty()); // process() answers only its caller
}

TEST_F(StitchWorkerTest, ASecondBeginResetsTheEngineAgainAndDropsTheFirstRunsOutcomes) {
    begin();
    worker->submit(frameNumber(0));
    ASSERT_TRUE(engine->waitForStitched(1));
    std::vector<int> second;
    worker->beginRun([&](const ScrollingSourceFrame& frame, const ScrollingStitchOutcome&) {
        second.push_back(int(frame.metadata.sequenceNumber));
    });
    worker->submit(frameNumber(1));
    ASSERT_TRUE(spinUntil([&] { return !second.empty(); }));
    spinFor(30);
    EXPECT_TRUE(delivered.empty());
    EXPECT_EQ(second, std::vector<int>{1});
    EXPECT_EQ(engine->resets, 2);
}

} // namespace
} // namespace lumadex::test
