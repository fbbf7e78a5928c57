#pragma once

#include <QByteArray>
#include <optional>

namespace lumadex {

// The samples of a RIFF WAVE file of 16-bit little-endian PCM: what the sound server plays.
struct WavSound {
    int sampleRate = 0;
    int channels = 0;
    QByteArray samples;
};

// Reads the "fmt " and "data" chunks of a whole WAVE file; none when the bytes are not 16-bit
// PCM with 1 or 2 channels, or a chunk runs past the end.
std::optional<WavSound> readWavSound(const QByteArray& file);

} // namespace lumadex
