#pragma once

#include <QString>
#include <expected>

namespace lumadex {

// Moves a finished recording to the place the user chose, replacing a file already there (the
// save dialog asked first). The old file stays untouched until the new one is complete: on one
// file system a rename puts the recording in its place at once; across file systems it is
// copied into a temporary file beside the destination that is then renamed over it. The source
// is removed only once the destination holds the recording. On failure the source is kept and
// the error says why.
std::expected<void, QString> moveRecordingFile(const QString& source, const QString& destination);

// Removes a temporary recording; a missing file or any other error is ignored.
void removeTemporaryRecording(const QString& path);

} // namespace lumadex
