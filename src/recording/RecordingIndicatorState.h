#pragma once

#include <QObject>
#include <QString>
#include <functional>

namespace lumadex {

// A recording's elapsed time as the indicator and the tray show it: "mm:ss" below an hour,
// "h:mm:ss" from an hour on, from the whole seconds (cut toward zero).
QString formattedDuration(double seconds);

// What the recording indicator shows and what its buttons run. GUI thread only; every
// assignment publishes.
class RecordingIndicatorState : public QObject {
    Q_OBJECT
    Q_PROPERTY(double duration READ duration WRITE setDuration NOTIFY durationChanged)
    Q_PROPERTY(bool isPaused READ isPaused WRITE setIsPaused NOTIFY isPausedChanged)

public:
    using QObject::QObject;

    double duration() const { return duration_; }
    bool isPaused() const { return isPaused_; }
    void setDuration(double seconds);
    void setIsPaused(bool value);

    std::function<void()> onPauseResume = [] {};
    std::function<void()> onStop = [] {};
    std::function<void()> onCancel = [] {};

signals:
    void durationChanged(double seconds);
    void isPausedChanged(bool value);

private:
    double duration_ = 0;
    bool isPaused_ = false;
};

} // namespace lumadex
