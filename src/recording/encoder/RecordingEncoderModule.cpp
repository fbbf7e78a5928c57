// The encoder module's one entry point: the recorder opens this library on first use, so the
// tray program itself links none of FFmpeg.
#include "recording/MovieWriter.h"
#include "recording/encoder/FfmpegMovieWriter.h"
#include "recording/encoder/PulseAudioSource.h"

extern "C" {
#include <libavutil/log.h>
}

namespace lumadex {

namespace {

class FfmpegEncoderModule final : public RecordingEncoderModule {
public:
    std::unique_ptr<MovieWriter> makeWriter(const MovieWriterSettings& settings) override {
        return std::make_unique<FfmpegMovieWriter>(settings);
    }
    std::expected<std::unique_ptr<SystemAudioSource>, QString> openSystemAudio() override {
        return PulseAudioSource::open();
    }
};

} // namespace

} // namespace lumadex

extern "C" __attribute__((visibility("default"))) lumadex::RecordingEncoderModule*
lumadex_recording_encoder_module() {
    // FFmpeg's encoders report their settings and statistics on stderr: only errors are said.
    static const bool quiet = [] {
        av_log_set_level(AV_LOG_ERROR);
        return true;
    }();
    (void)quiet;
    static lumadex::FfmpegEncoderModule module;
    return &module;
}
