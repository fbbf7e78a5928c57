#pragma once

#include "recording/MovieWriter.h"

#include <atomic>
#include <thread>

struct AVFormatContext;

namespace lumadex {

// The system's sound through libavdevice's PulseAudio input, from the default output's monitor
// ("@DEFAULT_MONITOR@"); PipeWire answers it too. 48 kHz stereo, 16-bit, in 20 ms pieces, each
// stamped with the host time of its first sample.
class PulseAudioSource final : public SystemAudioSource {
public:
    // Connects to the sound server; its own message when it cannot.
    static std::expected<std::unique_ptr<SystemAudioSource>, QString> open();
    ~PulseAudioSource() override;

    void start(std::function<void(AudioSamples)> handler) override;
    void stop() override;

private:
    explicit PulseAudioSource(AVFormatContext* input) : input_(input) {}
    void readLoop(std::function<void(AudioSamples)> handler);

    AVFormatContext* input_;
    std::atomic<bool> stopping_{false};
    std::thread reader_;
};

} // namespace lumadex
