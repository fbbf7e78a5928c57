#pragma once

#include "recording/MovieWriter.h"

#include <QString>
#include <expected>

namespace lumadex {

// Opens liblumadex-recording-encoder.so from `directory` on first call and keeps it loaded for
// the life of the process; later calls return the same module. The loader's reason when the
// library or its factory function cannot be found. Any thread.
std::expected<RecordingEncoderModule*, QString> loadRecordingEncoder(const QString& directory);

// Where the program's modules sit: beside the executable.
QString installedModuleDirectory();

} // namespace lumadex
