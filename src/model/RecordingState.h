#pragma once

#include <QString>

namespace lumadex {

// What the screen recorder publishes: one case with the payload that case carries.
class RecordingState {
public:
    enum class Kind { idle, preparing, recording, paused, stopping, completed, failed };

    static RecordingState idle() { return RecordingState(Kind::idle); }
    static RecordingState preparing() { return RecordingState(Kind::preparing); }
    // Elapsed recording time without pauses, in seconds.
    static RecordingState recording(double duration);
    // The elapsed time at the moment of pausing.
    static RecordingState paused(double duration);
    static RecordingState stopping() { return RecordingState(Kind::stopping); }
    // The finished movie's path in the recordings folder.
    static RecordingState completed(QString filePath);
    // The failure's message.
    static RecordingState failed(QString message);

    Kind kind() const { return kind_; }
    // Only meaningful for recording and paused; 0 otherwise.
    double duration() const { return duration_; }
    // The movie's path for completed, the message for failed; empty otherwise.
    const QString& text() const { return text_; }

    // Same case and the same payload; payload-free cases equal themselves.
    friend bool operator==(const RecordingState& a, const RecordingState& b);

private:
    explicit RecordingState(Kind kind) : kind_(kind) {}

    Kind kind_;
    double duration_ = 0;
    QString text_;
};

} // namespace lumadex
