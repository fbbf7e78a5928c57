#include "model/RecordingConfiguration.h"

namespace lumadex {

QString rawValue(RecordingQuality quality) {
    switch (quality) {
    case RecordingQuality::low:
        return QStringLiteral("low");
    case RecordingQuality::medium:
        return QStringLiteral("medium");
    case RecordingQuality::high:
        return QStringLiteral("high");
    }
    return {};
}

std::optional<RecordingQuality> recordingQualityFromRawValue(const QString& text) {
    for (RecordingQuality quality : allRecordingQualities) {
        if (rawValue(quality) == text) {
            return quality;
        }
    }
    return std::nullopt;
}

} // namespace lumadex
