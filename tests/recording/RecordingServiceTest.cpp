// The recorder's states, errors and files with a fake stream and a fake writer; the real ones
// are exercised under Xvfb in RecordingX11Test.cpp.
#include "QtPrinters.h"
#include "RecordingFakes.h"
#include "TempDir.h"

#include "platform/HostClock.h"
#include "recording/RecordingError.h"
#include "recording/RecordingStreamOutput.h"
#include "recording/ScreenRecordingService.h"

#include <QDir>
#include <QRegularExpression>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace lumadex {
namespace {

using test::await;
constexpr int64_t ms = 1'000'000;

// The stream output's rules for one recording: pauses, re-timing and the movie's start.
TEST(RecordingStreamOutput, WritesFramesAndSoundOnThePauseFreeClock) {
    auto log = std::make_shared<test::WriterLog>();
    auto writer =
        std::make_shared<test::FakeWriter>(MovieWriterSettings{}, log, std::nullopt, 0, QString());
    ASSERT_TRUE(writer->startWriting() || true);
    auto timeline = std::make_shared<RecordingTimeline>();
    timeline->reset(1000 * ms);
    RecordingStreamOutput output(writer, true, timeline);
    QImage frame(2, 2, QImage::Format_ARGB32_Premultiplied);
    AudioSamples sound;
    sound.data = QByteArray(4 * 480, '\0');

    sound.hostTime = 1010 * ms;
    output.handleAudio(sound);                 // before the first frame: dropped
    output.handleVideo({QImage(), 1020 * ms}); // no picture: dropped
    output.handleVideo({frame, 0});            // no time: dropped
    EXPECT_FALSE(output.sessionStarted());
    output.handleVideo({frame, 1030 * ms});
    EXPECT_TRUE(output.sessionStarted());
    sound.hostTime = 1040 * ms;
    output.handleAudio(sound);

    timeline->beginPause(1050 * ms);
    output.handleVideo({frame, 1045 * ms}); // grabbed before the pause, handled in it: written
    output.handleVideo({frame, 1060 * ms}); // grabbed in the pause: neither is written
    sound.hostTime = 1070 * ms;
    output.handleAudio(sound);
    timeline->endPause(1550 * ms);
    output.handleVideo({frame, 1300 * ms}); // grabbed in the pause, handled after it: dropped
    output.handleVideo({frame, 1560 * ms});
    writer->ready = false;
    output.handleVideo({frame, 1590 * ms}); // the encoder is busy: dropped, not queued
    writer->ready = true;
    output.handleVideo({frame, 1620 * ms});

    EXPECT_EQ(log->sessionStart, 1030 * ms) << "the movie starts at its first frame";
    EXPECT_EQ(log->videoTimes, (std::vector<int64_t>{1030 * ms, 1045 * ms, 1060 * ms, 1120 * ms}));
    EXPECT_EQ(log->audioTimes, (std::vector<int64_t>{1040 * ms}));
    EXPECT_EQ(output.writtenFrames(), 4u);

    RecordingStreamOutput silent(writer, false, timeline);
    silent.handleVideo({frame, 1700 * ms});
    sound.hostTime = 1710 * ms;
    silent.handleAudio(sound);
    EXPECT_EQ(log->audioTimes.size(), 1u) << "no audio input: sound is dropped";
}

ScreenDisplay screen1280x800() {
    ScreenDisplay display;
    display.displayID = 7;
    display.bounds = QRectF(0, 0, 1280, 800);
    display.pixelBounds = QRect(0, 0, 1280, 800);
    display.isPrimary = true;
    return display;
}

class RecordingServiceTest : public testing::Test {
public:
    RecordingServiceTest() {
        ScreenRecordingServiceParts parts;
        parts.displayLayout =
            std::make_shared<test::FixedDisplays>(std::vector<ScreenDisplay>{screen1280x800()});
        parts.makeStream = [control = stream] {
            return std::make_unique<test::FakeStream>(control);
        };
        parts.hasScreenAccess = [this] { return screenAccess; };
        parts.loadEncoder = [module =
                                 &module]() -> std::expected<RecordingEncoderModule*, QString> {
            return module;
        };
        parts.temporaryDirectory = temp.path();
        service = std::make_unique<ScreenRecordingService>(std::move(parts));
        QObject::connect(service.get(), &ScreenRecordingServiceProtocol::stateChanged,
                         [this](const RecordingState& state) { published.push_back(state); });
    }

    QStringList movies() const {
        return QDir(temp.filePath("LumadexRecordings")).entryList(QDir::Files);
    }
    void startOrFail(RecordingConfiguration configuration = {}) {
        const auto started = await(service->startRecording(configuration));
        ASSERT_TRUE(started) << started.error().localizedDescription().toStdString();
        ASSERT_EQ(service->state(), RecordingState::recording(0));
    }

    test::TempDir temp;
    test::FakeEncoderModule module;
    std::shared_ptr<test::FakeStreamControl> stream = std::make_shared<test::FakeStreamControl>();
    bool screenAccess = true;
    std::unique_ptr<ScreenRecordingService> service;
    std::vector<RecordingState> published;
};

TEST_F(RecordingServiceTest, ARecordingWithAPauseEndsInACompletedMovie) {
    RecordingConfiguration configuration;
    configuration.frameRate = 0;
    startOrFail(configuration);
    EXPECT_EQ(published.front(), RecordingState::preparing());
    EXPECT_EQ(stream->configuration->frameRate, 1) << "a rate of 0 records 1 frame a second";
    EXPECT_EQ(stream->configuration->queueDepth, 6);
    EXPECT_EQ(stream->configuration->pixelRect, QRect(0, 0, 1280, 800));
    EXPECT_EQ(module.lastSettings.outputSize, QSize(1280, 800));
    EXPECT_EQ(module.lastSettings.videoBitRate, 5'120'000);
    const QString path = service->outputPath();
    EXPECT_TRUE(QFileInfo(path).fileName().contains(
        QRegularExpression("^Lumadex_Recording_\\d+_[0-9A-F-]{36}\\.mp4$")))
        << path.toStdString();

    const size_t before = published.size();
    EXPECT_TRUE(await(service->startRecording({}))) << "a second start does nothing";
    service->resumeRecording(); // not paused: nothing
    EXPECT_EQ(published.size(), before);

    stream->push(hostTimeNow());
    service->pauseRecording();
    EXPECT_EQ(service->state().kind(), RecordingState::Kind::paused);
    service->pauseRecording();
    EXPECT_EQ(published.size(), before + 1) << "pause while paused publishes nothing";
    stream->push(hostTimeNow()); // dropped
    service->resumeRecording();
    stream->push(hostTimeNow());

    const auto stopped = await(service->stopRecording());
    ASSERT_TRUE(stopped);
    EXPECT_EQ(*stopped, path);
    EXPECT_EQ(service->state(), RecordingState::completed(path));
    EXPECT_TRUE(QFile::exists(path));
    EXPECT_TRUE(service->outputPath().isEmpty());
    EXPECT_EQ(module.log->videoTimes.size(), 2u);
    EXPECT_TRUE(module.log->finished);

    const auto again = await(service->stopRecording());
    ASSERT_FALSE(again);
    EXPECT_EQ(again.error().underlying()->code(), -3);
    EXPECT_EQ(again.error().localizedDescription(),
              "System error: No recording is currently active");
    EXPECT_EQ(service->state(), RecordingState::completed(path)) << "the first result stays";

    startOrFail(); // after a completed recording a start proceeds
    service->cancelRecording();
}

TEST_F(RecordingServiceTest, AStopBeforeTheFirstFrameFailsAndLeavesNoFile) {
    startOrFail();
    ASSERT_EQ(movies().size(), 1);
    const auto stopped = await(service->stopRecording());
    ASSERT_FALSE(stopped);
    EXPECT_EQ(stopped.error().underlying()->code(), -4);
    EXPECT_EQ(service->state(),
              RecordingState::failed("The recording did not receive any video frames"));
    EXPECT_TRUE(movies().isEmpty());
}

TEST_F(RecordingServiceTest, CancelThrowsTheRecordingAway) {
    startOrFail();
    stream->push(hostTimeNow());
    await(service->cancelRecording());
    EXPECT_EQ(service->state(), RecordingState::idle());
    EXPECT_TRUE(movies().isEmpty());
    EXPECT_TRUE(module.log->cancelled);
    published.clear();
    await(service->cancelRecording());
    EXPECT_EQ(published, std::vector<RecordingState>{RecordingState::idle()});
}

TEST_F(RecordingServiceTest, ACancelDuringTheStartWinsOverIt) {
    QFuture<ScreenRecordingService::StartResult> start = service->startRecording({});
    EXPECT_EQ(service->state(), RecordingState::preparing());
    service->cancelRecording(); // before the start's wait has ended
    const auto result = await(start);
    ASSERT_FALSE(result);
    EXPECT_EQ(*result.error().captureError(), CaptureError::Kind::cancelled);
    for (const RecordingState& state : published) {
        EXPECT_NE(state.kind(), RecordingState::Kind::recording);
    }
    EXPECT_EQ(service->state(), RecordingState::idle());
    EXPECT_TRUE(movies().isEmpty());
    EXPECT_FALSE(stream->configuration) << "no stream was started";
}

TEST_F(RecordingServiceTest, AWriterFailureEndsTheRecordingAndKeepsWhatWasWritten) {
    module.failAtFrame = 3;
    module.failReason = "No space left on device";
    startOrFail();
    for (int i = 0; i < 3; ++i) {
        stream->push(hostTimeNow());
    }
    QCoreApplication::processEvents();
    ASSERT_EQ(movies().size(), 1);
    const QString kept = QDir(temp.filePath("LumadexRecordings")).filePath(movies().front());
    EXPECT_EQ(service->state(),
              RecordingState::failed("No space left on device. What was recorded until then is "
                                     "kept in " +
                                     kept))
        << "the user learns where the movie is";
    EXPECT_EQ(QFileInfo(kept).size(), 2) << "the two frames written stay";
    EXPECT_FALSE(await(service->stopRecording())) << "nothing runs any more";
}

RecordingConfiguration withRect(QRectF rect) {
    RecordingConfiguration configuration;
    configuration.captureRect = rect;
    return configuration;
}

RecordingConfiguration withAudio() {
    RecordingConfiguration configuration;
    configuration.includeAudio = true;
    return configuration;
}

struct StartFailureCase {
    const char* name;
    std::function<void(RecordingServiceTest&)> arrange;
    RecordingConfiguration configuration;
    QString published;
};

TEST_F(RecordingServiceTest, AFailedStartPublishesItsReasonAndLeavesNoFile) {
    const StartFailureCase cases[] = {
        {"no screen access",
         [](auto& t) { t.screenAccess = false; },
         {},
         "Screen recording permission not granted"},
        {"region off screen", [](auto&) {}, withRect(QRectF(5000, 0, 10, 10)),
         "System error: The selected recording region is outside the available displays"},
        {"no sound server", [](auto& t) { t.module.audioServer = false; }, withAudio(),
         "Connection refused"},
        {"encoder refuses the size",
         [](auto& t) {
             t.module.startFailure = WriterStartFailure{WriterStartFailure::Input::video, {}};
         },
         {},
         "The video encoder rejected the selected dimensions"},
        {"no sound encoder",
         [](auto& t) {
             t.module.startFailure = WriterStartFailure{WriterStartFailure::Input::audio, {}};
         },
         {},
         "The audio encoder is unavailable"},
        {"writer gives no reason",
         [](auto& t) { t.module.startFailure = WriterStartFailure{}; },
         {},
         "Unable to start the video encoder"},
        {"stream refuses",
         [](auto& t) { t.stream->startFailure = "The X server refused"; },
         {},
         "The X server refused"},
    };
    for (const StartFailureCase& c : cases) {
        screenAccess = true;
        module.audioServer = true;
        module.startFailure.reset();
        stream->startFailure.clear();
        c.arrange(*this);
        const auto result = await(service->startRecording(c.configuration));
        ASSERT_FALSE(result) << c.name;
        EXPECT_EQ(service->state(), RecordingState::failed(c.published)) << c.name;
        if (!result.error().captureError() ||
            *result.error().captureError() != CaptureError::Kind::permissionDenied) {
            EXPECT_EQ(result.error().localizedDescription(), c.published) << c.name;
        }
        EXPECT_TRUE(movies().isEmpty()) << c.name;
    }
    screenAccess = false;
    EXPECT_EQ(*await(service->startRecording({})).error().captureError(),
              CaptureError::Kind::permissionDenied);
}

TEST_F(RecordingServiceTest, AStreamThatFailsToStopStillFinishesTheMovie) {
    startOrFail();
    stream->push(hostTimeNow());
    stream->stopFailure = "Connection to the X server lost";
    const auto stopped = await(service->stopRecording());
    ASSERT_TRUE(stopped);
    EXPECT_TRUE(QFile::exists(*stopped));
}

TEST_F(RecordingServiceTest, TheDurationTickPublishesTheElapsedTime) {
    startOrFail();
    QSignalSpy spy(service.get(), &ScreenRecordingServiceProtocol::stateChanged);
    ASSERT_TRUE(spy.wait(1000));
    EXPECT_EQ(service->state().kind(), RecordingState::Kind::recording);
    EXPECT_GT(service->state().duration(), 0.05);
    service->finishBeforeExit();
    EXPECT_EQ(service->state().kind(), RecordingState::Kind::failed)
        << "no frame yet: nothing to keep";
}

} // namespace
} // namespace lumadex
