#include "recording/RecordingIndicatorState.h"

#include <cstdio>

namespace lumadex {

QString formattedDuration(double seconds) {
    const long long t = static_cast<long long>(seconds); // toward zero
    char text[64];
    if (t >= 3600) {
        std::snprintf(text, sizeof text, "%lld:%02lld:%02lld", t / 3600, (t % 3600) / 60, t % 60);
    } else {
        std::snprintf(text, sizeof text, "%02lld:%02lld", (t % 3600) / 60, t % 60);
    }
    return QString::fromLatin1(text);
}

void RecordingIndicatorState::setDuration(double seconds) {
    duration_ = seconds;
    emit durationChanged(seconds);
}

void RecordingIndicatorState::setIsPaused(bool value) {
    isPaused_ = value;
    emit isPausedChanged(value);
}

} // namespace lumadex
