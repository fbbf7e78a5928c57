#pragma once

#include "recording/MovieWriter.h"

#include <atomic>
#include <memory>
#include <mutex>

struct AVAudioFifo;
struct AVCodecContext;
struct AVFormatContext;
struct AVFrame;
struct AVPacket;
struct AVStream;
struct SwrContext;

namespace lumadex {

class VideoFrameConverter;

// An MPEG-4 movie written with FFmpeg: libx264 (High, yuv420p, veryfast, average bit rate, a
// keyframe at least every 2 s) and FFmpeg's AAC (48 kHz stereo, 192 kbit/s). The file is a
// fragmented MP4 flushed at every fragment, so whatever happens to the program, the file plays
// up to its last keyframe.
class FfmpegMovieWriter final : public MovieWriter {
public:
    explicit FfmpegMovieWriter(MovieWriterSettings settings);
    ~FfmpegMovieWriter() override;

    Status status() const override { return status_.load(); }
    QString error() const override;
    std::expected<void, WriterStartFailure> startWriting() override;
    void startSession(int64_t time) override;
    bool isReadyForVideo() const override { return status_.load() == Status::writing; }
    bool appendVideo(const QImage& frame, int64_t time) override;
    bool appendAudio(const AudioSamples& samples, int64_t time) override;
    void finishWriting() override;
    void cancelWriting() override;

private:
    bool openVideoEncoder();
    bool openAudioEncoder();
    bool convertAudio(const AudioSamples& samples);
    bool encodeAudioFrames(bool flushing);
    bool encode(AVCodecContext* codec, AVStream* stream, AVFrame* frame);
    // Records the reason and ends writing; always false, for `return fail(...)`.
    bool fail(int averror);
    bool fail(const QString& reason);
    void closeFile();
    void release();

    MovieWriterSettings settings_;
    std::atomic<Status> status_{Status::unknown};
    mutable std::mutex errorMutex_;
    QString error_;

    AVFormatContext* format_ = nullptr;
    AVCodecContext* video_ = nullptr;
    AVCodecContext* audio_ = nullptr;
    AVStream* videoStream_ = nullptr;
    AVStream* audioStream_ = nullptr;
    AVFrame* videoFrame_ = nullptr;
    AVFrame* audioFrame_ = nullptr;
    AVPacket* packet_ = nullptr;
    std::unique_ptr<VideoFrameConverter> converter_;
    SwrContext* resampler_ = nullptr;
    int resamplerInputRate_ = 0;
    int resamplerInputChannels_ = 0;
    AVAudioFifo* audioFifo_ = nullptr;

    int64_t sessionStart_ = 0;
    bool headerWritten_ = false;
    int64_t lastVideoPts_ = -1;
    int64_t lastKeyframePts_ = -1;
    int64_t nextAudioPts_ = -1; // in samples at 48 kHz
};

} // namespace lumadex
