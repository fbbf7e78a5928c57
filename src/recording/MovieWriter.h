#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>
#include <cstdint>
#include <expected>
#include <functional>
#include <memory>

namespace lumadex {

// The interface between the recorder and its encoder module (liblumadex-recording-encoder.so),
// which the recorder loads on first use. Both sides are built from this header by the same
// compiler; nothing throws across it.

// Sound as the system's sound source delivers it: interleaved signed 16-bit samples.
struct AudioSamples {
    QByteArray data;
    int sampleRate = 48000;
    int channels = 2;
    // The host time (CLOCK_MONOTONIC nanoseconds) of the first sample.
    int64_t hostTime = 0;
    int frameCount() const {
        return static_cast<int>(data.size() / (2 * (channels > 0 ? channels : 1)));
    }
};

struct MovieWriterSettings {
    QString filePath;
    QSize outputSize;   // even pixel counts
    int frameRate = 30; // frames per second the stream delivers at most
    int64_t videoBitRate = 0;
    bool includeAudio = false;
};

// Why a writer could not start: an input it could not make (the encoder refused the size, or
// there is no sound encoder), or the system's reason (empty when there is none).
struct WriterStartFailure {
    enum class Input { none, video, audio };
    Input input = Input::none;
    QString reason;
};

// Writes one MPEG-4 movie: H.264 video and, when asked, AAC sound. Times are nanoseconds on the
// movie's own clock (the host time less the pauses); the movie starts at startSession's time.
// Used from one thread at a time; status() and error() may be read from any thread.
class MovieWriter {
public:
    enum class Status { unknown, writing, completed, failed, cancelled };

    virtual ~MovieWriter() = default;
    virtual Status status() const = 0;
    // The system's reason for a failure ("No space left on device"), else empty.
    virtual QString error() const = 0;

    // Opens the encoders and the file.
    virtual std::expected<void, WriterStartFailure> startWriting() = 0;
    virtual void startSession(int64_t time) = 0;
    // Whether the video input takes another frame now.
    virtual bool isReadyForVideo() const = 0;
    // Encodes one frame (any size: it is scaled to the output size). False when it failed.
    virtual bool appendVideo(const QImage& frame, int64_t time) = 0;
    virtual bool appendAudio(const AudioSamples& samples, int64_t time) = 0;
    // Flushes the encoders and writes the end of the file; status() tells how it ended.
    virtual void finishWriting() = 0;
    // Stops writing and removes nothing: the file stays as far as it was written.
    virtual void cancelWriting() = 0;
};

// The system's sound (the default output's monitor), read on a thread of its own.
class SystemAudioSource {
public:
    virtual ~SystemAudioSource() = default;
    // Delivers sound until stop(); the handler runs on the source's thread.
    virtual void start(std::function<void(AudioSamples)> handler) = 0;
    virtual void stop() = 0;
};

// What the module offers: one object, returned by its factory function.
class RecordingEncoderModule {
public:
    virtual ~RecordingEncoderModule() = default;
    virtual std::unique_ptr<MovieWriter> makeWriter(const MovieWriterSettings& settings) = 0;
    // Connects to the sound server; the reason (the server's own message) when it cannot.
    virtual std::expected<std::unique_ptr<SystemAudioSource>, QString> openSystemAudio() = 0;
};

// The module's one exported function.
inline constexpr const char* recordingEncoderFactorySymbol = "lumadex_recording_encoder_module";
using RecordingEncoderFactory = RecordingEncoderModule* (*)();
inline constexpr const char* recordingEncoderLibraryName = "lumadex-recording-encoder";

} // namespace lumadex
