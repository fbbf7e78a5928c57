#pragma once

#include <QRectF>
#include <QString>
#include <array>
#include <optional>

namespace lumadex {

// The upper bound of a recording's video size, stored as its text.
enum class RecordingQuality { low, medium, high };

inline constexpr std::array<RecordingQuality, 3> allRecordingQualities = {
    RecordingQuality::low, RecordingQuality::medium, RecordingQuality::high};

QString rawValue(RecordingQuality quality);
// Exactly "low", "medium" or "high"; any other text is refused.
std::optional<RecordingQuality> recordingQualityFromRawValue(const QString& text);

// One recording, as its caller asks for it.
struct RecordingConfiguration {
    // The area to record, in points of the desktop's global space with its origin at the
    // bottom-left corner of the main display (y upward); absent records a whole display.
    std::optional<QRectF> captureRect;
    // Record the system's sound as well.
    bool includeAudio = false;
    // The most frames per second; below 1 counts as 1 (see effectiveFrameRate).
    int frameRate = 30;
    RecordingQuality quality = RecordingQuality::high;

    int effectiveFrameRate() const { return frameRate < 1 ? 1 : frameRate; }
    friend bool operator==(const RecordingConfiguration&, const RecordingConfiguration&) = default;
};

} // namespace lumadex
