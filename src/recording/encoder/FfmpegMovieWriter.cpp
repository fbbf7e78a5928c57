#include "recording/encoder/FfmpegMovieWriter.h"

#include "recording/encoder/VideoFrameConverter.h"

#include <algorithm>
#include <cstdio>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/audio_fifo.h>
#include <libavutil/opt.h>
#include <libswresample/swresample.h>
}

namespace lumadex {

namespace {

constexpr int audioSampleRate = 48000;
constexpr int64_t audioBitRate = 192000;
// Audio whose place drifts more than this from where the last one ended starts anew there.
constexpr int64_t audioRealignSamples = audioSampleRate / 10;
// Below this rate the encoder splits frames into slices rather than holding frames back.
constexpr int lowestFrameThreadedRate = 25;

QString averrorText(int averror) {
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(averror, text, sizeof text);
    return QString::fromLocal8Bit(text);
}

int64_t toTimeBase(int64_t nanoseconds, AVRational base) {
    return av_rescale_q(nanoseconds, AVRational{1, 1'000'000'000}, base);
}

} // namespace

FfmpegMovieWriter::FfmpegMovieWriter(MovieWriterSettings settings)
    : settings_(std::move(settings)) {}

FfmpegMovieWriter::~FfmpegMovieWriter() {
    if (status_.load() == Status::writing) {
        cancelWriting();
    }
    release();
}

QString FfmpegMovieWriter::error() const {
    std::lock_guard lock(errorMutex_);
    return error_;
}

bool FfmpegMovieWriter::fail(int averror) {
    return fail(averrorText(averror));
}

bool FfmpegMovieWriter::fail(const QString& reason) {
    {
        std::lock_guard lock(errorMutex_);
        if (error_.isEmpty()) {
            error_ = reason;
        }
    }
    closeFile();
    status_ = Status::failed;
    return false;
}

bool FfmpegMovieWriter::openVideoEncoder() {
    const AVCodec* codec = avcodec_find_encoder_by_name("libx264");
    if (codec == nullptr) {
        return false;
    }
    video_ = avcodec_alloc_context3(codec);
    video_->width = settings_.outputSize.width();
    video_->height = settings_.outputSize.height();
    video_->pix_fmt = AV_PIX_FMT_YUV420P;
    // Frames sit on the grid of the frame rate: a frame whose time rounds to the slot of the
    // one before is left out, so the movie never holds two frames closer than one period.
    video_->time_base = AVRational{1, settings_.frameRate};
    video_->framerate = AVRational{settings_.frameRate, 1};
    video_->gop_size = 2 * settings_.frameRate;
    video_->bit_rate = settings_.videoBitRate;
    if (format_->oformat->flags & AVFMT_GLOBALHEADER) {
        video_->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    }
    av_opt_set(video_->priv_data, "preset", "veryfast", 0);
    av_opt_set(video_->priv_data, "profile", "high", 0);
    // A frame forced to be a keyframe becomes an IDR frame, where a fragment can begin.
    av_opt_set(video_->priv_data, "forced-idr", "1", 0);
    // One frame per thread, as many threads as x264 picks for the machine: the encoder call
    // hands the frame on and returns, so a frame that is slow to encode never holds up the
    // sample queue. Threads that each take a slice of every frame wait for the slowest one on
    // each frame, and on a busy machine the queue then overflowed and frames were dropped.
    // Frame threads hold about 25 frames inside the encoder, and a crash loses them: at low
    // rates that is seconds of movie, so below 25 frames per second (where encoding is cheap
    // anyway) each frame is split into slices instead, which holds none back.
    video_->thread_count = 0;
    if (settings_.frameRate < lowestFrameThreadedRate) {
        av_opt_set(video_->priv_data, "x264-params", "sliced-threads=1", 0);
    }
    if (avcodec_open2(video_, codec, nullptr) < 0) {
        return false;
    }
    videoStream_ = avformat_new_stream(format_, nullptr);
    videoStream_->time_base = video_->time_base;
    videoStream_->avg_frame_rate = AVRational{settings_.frameRate, 1};
    avcodec_parameters_from_context(videoStream_->codecpar, video_);
    videoFrame_ = av_frame_alloc();
    videoFrame_->format = AV_PIX_FMT_YUV420P;
    videoFrame_->width = video_->width;
    videoFrame_->height = video_->height;
    converter_ = std::make_unique<VideoFrameConverter>(settings_.outputSize);
    // Screen frames mostly come at the output size: the converter is ready before the first.
    return converter_->prepare(settings_.outputSize) && av_frame_get_buffer(videoFrame_, 0) >= 0;
}

bool FfmpegMovieWriter::openAudioEncoder() {
    const AVCodec* codec = avcodec_find_encoder(AV_CODEC_ID_AAC);
    if (codec == nullptr) {
        return false;
    }
    audio_ = avcodec_alloc_context3(codec);
    audio_->sample_fmt = AV_SAMPLE_FMT_FLTP;
    audio_->sample_rate = audioSampleRate;
    av_channel_layout_default(&audio_->ch_layout, 2);
    audio_->bit_rate = audioBitRate;
    audio_->time_base = AVRational{1, audioSampleRate};
    if (format_->oformat->flags & AVFMT_GLOBALHEADER) {
        audio_->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    }
    if (avcodec_open2(audio_, codec, nullptr) < 0) {
        return false;
    }
    audioStream_ = avformat_new_stream(format_, nullptr);
    audioStream_->time_base = audio_->time_base;
    avcodec_parameters_from_context(audioStream_->codecpar, audio_);
    audioFifo_ = av_audio_fifo_alloc(AV_SAMPLE_FMT_FLTP, 2, audioSampleRate);
    audioFrame_ = av_frame_alloc();
    audioFrame_->format = AV_SAMPLE_FMT_FLTP;
    audioFrame_->sample_rate = audioSampleRate;
    av_channel_layout_default(&audioFrame_->ch_layout, 2);
    audioFrame_->nb_samples = audio_->frame_size;
    return av_frame_get_buffer(audioFrame_, 0) >= 0;
}

std::expected<void, WriterStartFailure> FfmpegMovieWriter::startWriting() {
    const auto refuse = [this](WriterStartFailure::Input input, QString reason = {}) {
        status_ = Status::failed;
        return std::unexpected(WriterStartFailure{input, std::move(reason)});
    };
    const QByteArray path = settings_.filePath.toLocal8Bit();
    if (avformat_alloc_output_context2(&format_, nullptr, "mp4", path.constData()) < 0) {
        return refuse(WriterStartFailure::Input::none);
    }
    packet_ = av_packet_alloc();
    if (!openVideoEncoder()) {
        return refuse(WriterStartFailure::Input::video);
    }
    if (settings_.includeAudio && !openAudioEncoder()) {
        return refuse(WriterStartFailure::Input::audio);
    }
    if (const int result = avio_open(&format_->pb, path.constData(), AVIO_FLAG_WRITE); result < 0) {
        return refuse(WriterStartFailure::Input::none, averrorText(result));
    }
    AVDictionary* options = nullptr;
    // Fragments at every keyframe, each flushed to the file as it is written: a crash loses
    // at most the fragment being built.
    av_dict_set(&options, "movflags", "frag_keyframe+empty_moov+default_base_moof", 0);
    av_dict_set(&options, "flush_packets", "1", 0);
    // Sound and picture are interleaved with little delay, so a fragment is never held back
    // waiting for the other stream.
    av_dict_set(&options, "max_interleave_delta", "500000", 0);
    const int result = avformat_write_header(format_, &options);
    av_dict_free(&options);
    if (result < 0) {
        closeFile();
        return refuse(WriterStartFailure::Input::none, averrorText(result));
    }
    headerWritten_ = true;
    status_ = Status::writing;
    return {};
}

void FfmpegMovieWriter::startSession(int64_t time) {
    sessionStart_ = time;
}

bool FfmpegMovieWriter::encode(AVCodecContext* codec, AVStream* stream, AVFrame* frame) {
    if (const int sent = avcodec_send_frame(codec, frame); sent < 0 && sent != AVERROR_EOF) {
        return fail(sent);
    }
    for (;;) {
        const int received = avcodec_receive_packet(codec, packet_);
        if (received == AVERROR(EAGAIN) || received == AVERROR_EOF) {
            return true;
        }
        if (received < 0) {
            return fail(received);
        }
        av_packet_rescale_ts(packet_, codec->time_base, stream->time_base);
        packet_->stream_index = stream->index;
        const int written = av_interleaved_write_frame(format_, packet_);
        if (written < 0) {
            return fail(written);
        }
        if (format_->pb->error < 0) {
            return fail(format_->pb->error);
        }
    }
}

bool FfmpegMovieWriter::appendVideo(const QImage& frame, int64_t time) {
    if (status_.load() != Status::writing || frame.isNull()) {
        return false;
    }
    const int64_t pts =
        av_rescale_q_rnd(std::max<int64_t>(time - sessionStart_, 0), AVRational{1, 1'000'000'000},
                         video_->time_base, AV_ROUND_NEAR_INF);
    if (pts <= lastVideoPts_) {
        return true; // the slot is taken by the frame before: the first one stands
    }
    if (av_frame_make_writable(videoFrame_) < 0) {
        return fail(AVERROR(ENOMEM));
    }
    if (!converter_->convert(frame, videoFrame_)) {
        return fail(AVERROR(EINVAL));
    }
    videoFrame_->pts = pts;
    // A keyframe at least every 2 s of movie time, also when frames were left out.
    const bool keyframe =
        lastKeyframePts_ < 0 || pts - lastKeyframePts_ >= 2 * int64_t{settings_.frameRate};
    videoFrame_->pict_type = keyframe ? AV_PICTURE_TYPE_I : AV_PICTURE_TYPE_NONE;
    if (keyframe) {
        lastKeyframePts_ = pts;
    }
    lastVideoPts_ = pts;
    return encode(video_, videoStream_, videoFrame_);
}

bool FfmpegMovieWriter::convertAudio(const AudioSamples& samples) {
    if (resampler_ == nullptr || resamplerInputRate_ != samples.sampleRate ||
        resamplerInputChannels_ != samples.channels) {
        swr_free(&resampler_);
        AVChannelLayout input;
        av_channel_layout_default(&input, samples.channels);
        swr_alloc_set_opts2(&resampler_, &audio_->ch_layout, AV_SAMPLE_FMT_FLTP, audioSampleRate,
                            &input, AV_SAMPLE_FMT_S16, samples.sampleRate, 0, nullptr);
        av_channel_layout_uninit(&input);
        if (resampler_ == nullptr || swr_init(resampler_) < 0) {
            return fail(AVERROR(EINVAL));
        }
        resamplerInputRate_ = samples.sampleRate;
        resamplerInputChannels_ = samples.channels;
    }
    const int inputFrames = samples.frameCount();
    const int capacity = swr_get_out_samples(resampler_, inputFrames);
    uint8_t** converted = nullptr;
    if (av_samples_alloc_array_and_samples(&converted, nullptr, 2, std::max(capacity, 1),
                                           AV_SAMPLE_FMT_FLTP, 0) < 0) {
        return fail(AVERROR(ENOMEM));
    }
    const auto* input = reinterpret_cast<const uint8_t*>(samples.data.constData());
    const int outputFrames = swr_convert(resampler_, converted, capacity, &input, inputFrames);
    if (outputFrames > 0) {
        av_audio_fifo_write(audioFifo_, reinterpret_cast<void**>(converted), outputFrames);
    }
    av_freep(&converted[0]);
    av_freep(&converted);
    return true;
}

bool FfmpegMovieWriter::encodeAudioFrames(bool flushing) {
    const int frameSize = audio_->frame_size;
    while (av_audio_fifo_size(audioFifo_) >= frameSize ||
           (flushing && av_audio_fifo_size(audioFifo_) > 0)) {
        if (av_frame_make_writable(audioFrame_) < 0) {
            return fail(AVERROR(ENOMEM));
        }
        const int count = std::min(frameSize, av_audio_fifo_size(audioFifo_));
        audioFrame_->nb_samples = count;
        av_audio_fifo_read(audioFifo_, reinterpret_cast<void**>(audioFrame_->data), count);
        audioFrame_->pts = nextAudioPts_;
        nextAudioPts_ += count;
        if (!encode(audio_, audioStream_, audioFrame_)) {
            return false;
        }
    }
    audioFrame_->nb_samples = frameSize;
    return true;
}

bool FfmpegMovieWriter::appendAudio(const AudioSamples& samples, int64_t time) {
    if (status_.load() != Status::writing || audio_ == nullptr || samples.frameCount() == 0) {
        return false;
    }
    const int64_t at =
        toTimeBase(std::max<int64_t>(time - sessionStart_, 0), AVRational{1, audioSampleRate});
    // Sound runs on by its sample count; it is placed anew only where it broke off (a pause
    // is already taken out of `time`) or where it began.
    const int64_t queuedEnd =
        nextAudioPts_ < 0 ? -1 : nextAudioPts_ + av_audio_fifo_size(audioFifo_);
    if (queuedEnd < 0 || at - queuedEnd > audioRealignSamples) {
        if (!encodeAudioFrames(true)) {
            return false;
        }
        nextAudioPts_ = std::max(at, nextAudioPts_);
    }
    return convertAudio(samples) && encodeAudioFrames(false);
}

void FfmpegMovieWriter::finishWriting() {
    if (status_.load() != Status::writing) {
        return;
    }
    if (audio_ != nullptr && nextAudioPts_ >= 0 &&
        (!encodeAudioFrames(true) || !encode(audio_, audioStream_, nullptr))) {
        return;
    }
    if (!encode(video_, videoStream_, nullptr)) {
        return;
    }
    if (const int result = av_write_trailer(format_); result < 0) {
        fail(result);
        return;
    }
    headerWritten_ = false;
    avio_flush(format_->pb);
    if (format_->pb->error < 0) {
        fail(format_->pb->error);
        return;
    }
    if (const int closed = avio_closep(&format_->pb); closed < 0) {
        fail(closed);
        return;
    }
    status_ = Status::completed;
}

void FfmpegMovieWriter::cancelWriting() {
    closeFile();
    status_ = Status::cancelled;
}

void FfmpegMovieWriter::closeFile() {
    if (format_ != nullptr && format_->pb != nullptr) {
        avio_closep(&format_->pb);
    }
    headerWritten_ = false;
}

void FfmpegMovieWriter::release() {
    closeFile();
    avcodec_free_context(&video_);
    avcodec_free_context(&audio_);
    av_frame_free(&videoFrame_);
    av_frame_free(&audioFrame_);
    av_packet_free(&packet_);
    converter_.reset();
    swr_free(&resampler_);
    if (audioFifo_ != nullptr) {
        av_audio_fifo_free(audioFifo_);
        audioFifo_ = nullptr;
    }
    avformat_free_context(format_);
    format_ = nullptr;
}

} // namespace lumadex
