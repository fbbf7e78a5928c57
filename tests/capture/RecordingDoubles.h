#pragma once

// Doubles of what the recording commands reach: the recorder (whose futures the test ends by
// hand), the indicator, the countdown window, the sounds and a clock the test moves.
#include "capture/RecordingCountdown.h"
#include "capture/RecordingPresentation.h"
#include "capture/ScreenRecordingServiceProtocol.h"
#include "platform/NamedSoundPlayer.h"

#include <QPromise>
#include <chrono>
#include <map>
#include <string>
#include <vector>

namespace lumadex::test {

struct FakeRecorder final : ScreenRecordingServiceProtocol {
    RecordingState current = RecordingState::idle();
    std::vector<std::string> calls;
    std::vector<RecordingConfiguration> starts;
    std::vector<std::shared_ptr<QPromise<StartResult>>> startPromises;
    std::vector<std::shared_ptr<QPromise<StopResult>>> stopPromises;

    RecordingState state() const override { return current; }
    QFuture<StartResult> startRecording(const RecordingConfiguration& configuration) override {
        calls.push_back("start");
        starts.push_back(configuration);
        return pending(startPromises);
    }
    QFuture<StopResult> stopRecording() override {
        calls.push_back("stop");
        return pending(stopPromises);
    }
    void pauseRecording() override { calls.push_back("pause"); }
    void resumeRecording() override { calls.push_back("resume"); }
    QFuture<void> cancelRecording() override {
        calls.push_back("cancel");
        QPromise<void> done;
        done.start();
        done.finish();
        return done.future();
    }
    void finishBeforeExit() override {}

    void publish(const RecordingState& state) {
        current = state;
        emit stateChanged(state);
    }
    template <typename T> static void finish(QPromise<T>& promise, T value) {
        promise.addResult(std::move(value));
        promise.finish();
    }

private:
    template <typename T>
    static QFuture<T> pending(std::vector<std::shared_ptr<QPromise<T>>>& promises) {
        promises.push_back(std::make_shared<QPromise<T>>());
        promises.back()->start();
        return promises.back()->future();
    }
};

struct FakeIndicator final : RecordingIndicatorProtocol {
    struct Shown {
        double duration;
        bool isPaused;
    };
    std::vector<Shown> shown;
    int hides = 0;
    RecordingIndicatorActions actions;
    void showRecordingIndicator(double duration, bool isPaused,
                                RecordingIndicatorActions given) override {
        shown.push_back({duration, isPaused});
        actions = std::move(given);
    }
    void hideRecordingIndicator() override { ++hides; }
};

// Logs "<time in ms>:<number>" for every number shown and "<time>:hide" for every close.
struct FakeCountdownWindow final : RecordingCountdownWindowProtocol {
    const std::chrono::milliseconds* now = nullptr;
    bool hasScreen = true;
    std::vector<std::string> log;
    bool showCount(int count) override {
        if (hasScreen) {
            log.push_back(std::to_string(now->count()) + ":" + std::to_string(count));
        }
        return hasScreen;
    }
    void hide() override { log.push_back(std::to_string(now->count()) + ":hide"); }
};

// Delayed calls on a clock of the test's: advance() runs whatever falls due, in time order.
struct ManualClock {
    std::chrono::milliseconds now{0};
    std::multimap<std::chrono::milliseconds, std::function<void()>> due;

    RecordingCountdown::DelayedCall scheduler() {
        return [this](std::chrono::milliseconds delay, std::function<void()> call) {
            due.emplace(now + delay, std::move(call));
        };
    }
    void advance(std::chrono::milliseconds by) {
        const auto end = now + by;
        while (!due.empty() && due.begin()->first <= end) {
            auto next = due.extract(due.begin());
            now = next.key();
            next.mapped()();
        }
        now = end;
    }
};

struct FakeSounds final : NamedSoundPlayer {
    std::vector<QString>* log;
    explicit FakeSounds(std::vector<QString>* l) : log(l) {}
    void play(const QString& name) override { log->push_back(QStringLiteral("sound:") + name); }
};

} // namespace lumadex::test
