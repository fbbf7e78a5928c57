#include "model/RecordingState.h"

namespace lumadex {

RecordingState RecordingState::recording(double duration) {
    RecordingState state(Kind::recording);
    state.duration_ = duration;
    return state;
}

RecordingState RecordingState::paused(double duration) {
    RecordingState state(Kind::paused);
    state.duration_ = duration;
    return state;
}

RecordingState RecordingState::completed(QString filePath) {
    RecordingState state(Kind::completed);
    state.text_ = std::move(filePath);
    return state;
}

RecordingState RecordingState::failed(QString message) {
    RecordingState state(Kind::failed);
    state.text_ = std::move(message);
    return state;
}

bool operator==(const RecordingState& a, const RecordingState& b) {
    if (a.kind_ != b.kind_) {
        return false;
    }
    switch (a.kind_) {
    case RecordingState::Kind::recording:
    case RecordingState::Kind::paused:
        return a.duration_ == b.duration_;
    case RecordingState::Kind::completed:
    case RecordingState::Kind::failed:
        return a.text_ == b.text_;
    default:
        return true;
    }
}

} // namespace lumadex
