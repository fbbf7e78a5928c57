// The coordinator's recording commands with a recorder double: the state it mirrors and shows,
// the countdown, start and its failure, pause, cancel, and stop with its save dialog, the move
// of the finished movie into place and what is left behind when something fails.
#include "CaptureRoadDoubles.h"
#include "RecordingDoubles.h"
#include "TempDir.h"
#include "TestFiles.h"
#include "capture/CaptureCoordinator.h"

#include <QDir>
#include <QFile>
#include <QTest>
#include <gtest/gtest.h>

namespace lumadex {
namespace {

using test::readAll;
using test::write;

using namespace std::chrono_literals;
using Kind = RecordingState::Kind;

struct RecordingFixture {
    test::FakeEditors editors;
    test::FakeSettings settings;
    test::ManualClock clock;
    std::shared_ptr<test::FakeRecorder> recorder = std::make_shared<test::FakeRecorder>();
    std::shared_ptr<test::FakeIndicator> indicator = std::make_shared<test::FakeIndicator>();
    std::shared_ptr<test::FakeCountdownWindow> countdown =
        std::make_shared<test::FakeCountdownWindow>();
    // Alerts, sounds, the dialog's proposal and the reveals, in the order they happened.
    std::vector<QString> log;
    std::optional<QString> dialogAnswer;
    std::unique_ptr<CaptureCoordinator> coordinator;

    RecordingFixture() {
        countdown->now = &clock.now;
        CaptureCoordinatorServices services;
        services.editorWindowCoordinator = &editors;
        services.settings = &settings;
        services.screenRecordingService = recorder;
        services.recordingIndicator = indicator;
        services.recordingCountdownWindow = countdown;
        services.sounds = std::make_shared<test::FakeSounds>(&log);
        services.scheduleAfter = clock.scheduler();
        services.showAlert = [this](const QString& title, const QString& text) {
            log.push_back("alert:" + title + " | " + text);
        };
        services.chooseRecordingDestination = [this](const QString& proposed) {
            log.push_back("dialog:" + proposed);
            return dialogAnswer;
        };
        services.revealFile = [this](const QString& path) { log.push_back("reveal:" + path); };
        coordinator = std::make_unique<CaptureCoordinator>(std::move(services));
    }

    // Runs the queued steps: the completion's task and the futures' continuations.
    static void settle() {
        for (int i = 0; i < 5; ++i) {
            QCoreApplication::processEvents();
        }
    }

    // Counts down, lets the recorder start and report a recording.
    void recordFor(double seconds) {
        coordinator->startRecording(CaptureCoordinator::defaultRecordingConfiguration());
        clock.advance(2400ms);
        settle();
        test::FakeRecorder::finish(*recorder->startPromises.back(),
                                   ScreenRecordingServiceProtocol::StartResult{});
        recorder->publish(RecordingState::preparing());
        recorder->publish(RecordingState::recording(seconds));
        settle();
    }

    // Stops; the recorder hands back `movie` (or fails with `failure`).
    void stopWith(ScreenRecordingServiceProtocol::StopResult result) {
        coordinator->stopRecording();
        recorder->publish(RecordingState::stopping());
        ASSERT_FALSE(recorder->stopPromises.empty());
        test::FakeRecorder::finish(*recorder->stopPromises.back(), std::move(result));
        if (result) {
            recorder->publish(RecordingState::completed(*result));
        }
        settle();
    }
};

// The mapping of every recorder state, from a paused recording of 12.5 s, so that "unchanged"
// shows.
TEST(RecordingStateMapping, EachStateSetsTheFieldsAndTheIndicator) {
    enum class Shown { shows, hides, untouched };
    struct Case {
        RecordingState state;
        bool isRecording;
        bool isPaused;
        double duration;
        Shown indicator;
    };
    const Case cases[] = {
        {RecordingState::recording(3.25), true, false, 3.25, Shown::shows},
        {RecordingState::paused(7.0), true, true, 7.0, Shown::shows},
        {RecordingState::completed("/tmp/x.mp4"), false, false, 12.5, Shown::hides},
        {RecordingState::failed("disk full"), false, false, 12.5, Shown::hides},
        {RecordingState::idle(), false, false, 0, Shown::hides},
        {RecordingState::preparing(), false, true, 12.5, Shown::untouched},
        {RecordingState::stopping(), true, true, 12.5, Shown::hides},
    };
    for (const Case& c : cases) {
        RecordingFixture f;
        f.recorder->publish(RecordingState::paused(12.5));
        const size_t shownBefore = f.indicator->shown.size();
        const int hidesBefore = f.indicator->hides;
        f.recorder->publish(c.state);
        const auto& co = *f.coordinator;
        SCOPED_TRACE(int(c.state.kind()));
        EXPECT_EQ(co.isRecording(), c.isRecording);
        EXPECT_EQ(co.isRecordingPaused(), c.isPaused);
        EXPECT_DOUBLE_EQ(co.recordingDuration(), c.duration);
        EXPECT_EQ(f.indicator->shown.size() - shownBefore, c.indicator == Shown::shows ? 1u : 0u);
        EXPECT_EQ(f.indicator->hides - hidesBefore, c.indicator == Shown::hides ? 1 : 0);
        if (c.indicator == Shown::shows) {
            EXPECT_DOUBLE_EQ(f.indicator->shown.back().duration, c.duration);
            EXPECT_EQ(f.indicator->shown.back().isPaused, c.isPaused);
        }
    }
}

TEST(RecordingStateMapping, IndicatorButtonsRunTheCommandsAndNothingOnceTheCoordinatorIsGone) {
    RecordingFixture f;
    f.recorder->publish(RecordingState::recording(1));
    RecordingIndicatorActions actions = f.indicator->actions;
    actions.onPauseResume();
    f.recorder->publish(RecordingState::paused(1));
    f.indicator->actions.onPauseResume();
    f.indicator->actions.onCancel();
    EXPECT_EQ(f.recorder->calls, (std::vector<std::string>{"pause", "resume", "cancel"}));

    actions = f.indicator->actions;
    f.coordinator.reset();
    actions.onPauseResume();
    actions.onStop();
    actions.onCancel();
    EXPECT_EQ(f.recorder->calls.size(), 3u);
}

TEST(RecordingCountdownSteps, ShowsThreeTwoOneThenCompletesOnceAt2400ms) {
    test::ManualClock clock;
    auto window = std::make_shared<test::FakeCountdownWindow>();
    window->now = &clock.now;
    RecordingCountdown countdown(window, clock.scheduler());
    std::vector<long> completions;
    countdown.start(3, [&] { completions.push_back(long(clock.now.count())); });
    clock.advance(2399ms);
    EXPECT_TRUE(completions.empty());
    clock.advance(10s);
    EXPECT_EQ(window->log, (std::vector<std::string>{"0:3", "800:2", "1600:1", "2400:hide"}));
    EXPECT_EQ(completions, std::vector<long>{2400});
}

TEST(RecordingCountdownSteps, WithoutAScreenCompletesBeforeStartReturns) {
    test::ManualClock clock;
    auto window = std::make_shared<test::FakeCountdownWindow>();
    window->now = &clock.now;
    window->hasScreen = false;
    RecordingCountdown countdown(window, clock.scheduler());
    int completions = 0;
    countdown.start(3, [&] { ++completions; });
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(clock.due.empty());
    EXPECT_EQ(window->log, std::vector<std::string>{"0:hide"});
}

TEST(RecordingStart, CountsDownThenTinkThenStartsTheRecorderWithTheConfiguration) {
    RecordingFixture f;
    RecordingConfiguration configuration = CaptureCoordinator::defaultRecordingConfiguration();
    EXPECT_EQ(configuration,
              (RecordingConfiguration{std::nullopt, false, 30, RecordingQuality::high}));
    configuration.frameRate = 12;
    f.coordinator->startRecording(configuration);
    f.clock.advance(2300ms);
    f.settle();
    EXPECT_TRUE(f.recorder->starts.empty());
    EXPECT_TRUE(f.log.empty());
    f.clock.advance(100ms);
    f.settle();
    EXPECT_EQ(f.log, std::vector<QString>{"sound:Tink"});
    ASSERT_EQ(f.recorder->starts.size(), 1u);
    EXPECT_EQ(f.recorder->starts[0], configuration);
}

TEST(RecordingStart, FailureAlertsWithTheRecordersMessage) {
    RecordingFixture f;
    f.coordinator->startRecording(CaptureCoordinator::defaultRecordingConfiguration());
    f.clock.advance(2400ms);
    f.settle();
    test::FakeRecorder::finish(*f.recorder->startPromises.back(),
                               ScreenRecordingServiceProtocol::StartResult(std::unexpected(
                                   RecordingFailure(CaptureError::Kind::permissionDenied))));
    f.settle();
    ASSERT_EQ(f.log.size(), 2u);
    EXPECT_EQ(f.log[1], "alert:Recording Failed to Start | " +
                            CaptureError(CaptureError::Kind::permissionDenied).message());
    EXPECT_TRUE(f.indicator->shown.empty());
}

TEST(RecordingStart, IgnoredWhileRecordingButASecondCountdownRunsDuringTheFirst) {
    RecordingFixture f;
    f.recordFor(1);
    f.coordinator->startRecording(CaptureCoordinator::defaultRecordingConfiguration());
    f.clock.advance(5s);
    f.settle();
    EXPECT_EQ(f.recorder->starts.size(), 1u);

    RecordingFixture g;
    g.coordinator->startRecording(CaptureCoordinator::defaultRecordingConfiguration());
    g.clock.advance(400ms);
    g.coordinator->startRecording(CaptureCoordinator::defaultRecordingConfiguration());
    g.clock.advance(5s);
    g.settle();
    EXPECT_EQ(g.recorder->starts.size(), 2u); // the recorder ignores the second itself
}

TEST(RecordingPauseAndCancel, PauseFollowsThePublishedStateAndCancelAsksTheRecorder) {
    RecordingFixture f;
    f.recordFor(2);
    f.coordinator->togglePauseRecording();
    f.recorder->publish(RecordingState::paused(2.5));
    EXPECT_TRUE(f.coordinator->isRecordingPaused());
    f.coordinator->togglePauseRecording();
    f.recorder->publish(RecordingState::recording(2.6));
    f.coordinator->cancelRecording();
    f.recorder->publish(RecordingState::idle());
    EXPECT_EQ(f.recorder->calls, (std::vector<std::string>{"start", "pause", "resume", "cancel"}));
    EXPECT_DOUBLE_EQ(f.coordinator->recordingDuration(), 0);
    EXPECT_FALSE(f.coordinator->isRecording());
}

TEST(RecordingStop, IgnoredWhenNotRecording) {
    RecordingFixture f;
    f.coordinator->stopRecording();
    EXPECT_TRUE(f.recorder->calls.empty());
}

TEST(RecordingStop, FailureAlertsWithoutSoundOrDialog) {
    RecordingFixture f;
    f.recordFor(1);
    f.log.clear();
    f.stopWith(std::unexpected(RecordingFailure(std::make_shared<const SystemError>(
        "ScreenRecording", 1, "No recording is currently active"))));
    EXPECT_EQ(f.log, std::vector<QString>{
                         "alert:Recording Save Failed | No recording is currently active"});
}

// A recording stopped into a movie of its own in a temporary folder; the dialog answers with
// `answer` (a name in that folder, or none for a cancelled dialog).
struct SaveFixture : RecordingFixture {
    test::TempDir dir;
    QString movie = dir.filePath("recordings/movie.mp4");

    void stopAndSave(std::optional<QString> answer) {
        QDir().mkpath(dir.filePath("recordings"));
        write(movie, "NEW MOVIE");
        dialogAnswer = answer ? std::optional(dir.filePath(*answer)) : std::nullopt;
        recordFor(1);
        log.clear();
        stopWith(movie);
    }
};

TEST(RecordingStop, SavesWhereTheDialogSaysAndRevealsIt) {
    SaveFixture f;
    QDir().mkpath(f.dir.filePath("Videos"));
    f.stopAndSave("Videos/saved.mp4");
    ASSERT_EQ(f.log.size(), 3u);
    EXPECT_EQ(f.log[0], "sound:Glass");
    EXPECT_TRUE(f.log[1].startsWith("dialog:Lumadex_Recording_")) << f.log[1].toStdString();
    EXPECT_EQ(f.log[2], "reveal:" + *f.dialogAnswer);
    EXPECT_EQ(readAll(*f.dialogAnswer), "NEW MOVIE");
    EXPECT_FALSE(QFile::exists(f.movie));
}

// The dialog confirmed the replacement: the old file is replaced, not kept.
TEST(RecordingStop, ReplacesAnExistingFileTheUserConfirmed) {
    SaveFixture f;
    write(f.dir.filePath("old.mp4"), "OLD");
    f.stopAndSave("old.mp4");
    EXPECT_EQ(readAll(f.dir.filePath("old.mp4")), "NEW MOVIE");
    EXPECT_FALSE(QFile::exists(f.movie));
    EXPECT_TRUE(f.log.back().startsWith("reveal:"));
}

TEST(RecordingStop, CancelledDialogDeletesTheTemporaryMovie) {
    SaveFixture f;
    f.stopAndSave(std::nullopt);
    EXPECT_FALSE(QFile::exists(f.movie));
    EXPECT_EQ(QDir(f.dir.filePath("recordings")).entryList(QDir::Files), QStringList());
    EXPECT_EQ(f.log.size(), 2u) << "the sound and the dialog, nothing more";
}

TEST(RecordingStop, FailedMoveKeepsTheMovieAndNamesItInTheAlert) {
    SaveFixture f;
    f.stopAndSave("no such folder/saved.mp4");
    EXPECT_EQ(readAll(f.movie), "NEW MOVIE");
    ASSERT_TRUE(f.log.back().startsWith("alert:Recording Save Failed | "));
    EXPECT_TRUE(f.log.back().contains(f.movie)) << f.log.back().toStdString();
}

} // namespace
} // namespace lumadex
