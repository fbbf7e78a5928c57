#pragma once

#include <QString>
#include <optional>

namespace lumadex {

// The modal save dialog of a finished recording: MPEG-4 movies only, the proposed name filled
// in, a replacement of an existing file confirmed first. The chosen path, or none when the user
// cancels.
std::optional<QString> chooseRecordingDestination(const QString& proposedName);

} // namespace lumadex
