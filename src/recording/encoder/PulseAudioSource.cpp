#include "recording/encoder/PulseAudioSource.h"

#include "platform/HostClock.h"

#include <QMutex>
#include <cstdio>
#include <ctime>

extern "C" {
#include <libavdevice/avdevice.h>
#include <libavformat/avformat.h>
#include <libavutil/log.h>
}

namespace lumadex {

namespace {

constexpr int sampleRate = 48000;
constexpr int channels = 2;
constexpr int bytesPer20ms = sampleRate / 50 * channels * 2;

// The PulseAudio input says why it cannot connect only in its log: while it opens, the last
// error line is kept as the reason.
QMutex logMutex;
QString lastLogLine;

void keepErrorLine(void*, int level, const char* format, va_list arguments) {
    if (level > AV_LOG_ERROR) {
        return;
    }
    char line[512];
    std::vsnprintf(line, sizeof line, format, arguments);
    QMutexLocker lock(&logMutex);
    lastLogLine = QString::fromLocal8Bit(line).trimmed();
}

} // namespace

std::expected<std::unique_ptr<SystemAudioSource>, QString> PulseAudioSource::open() {
    avdevice_register_all();
    const AVInputFormat* pulse = av_find_input_format("pulse");
    if (pulse == nullptr) {
        return std::unexpected(QStringLiteral("The PulseAudio input is missing from libavdevice"));
    }
    AVDictionary* options = nullptr;
    av_dict_set_int(&options, "sample_rate", sampleRate, 0);
    av_dict_set_int(&options, "channels", channels, 0);
    av_dict_set_int(&options, "fragment_size", bytesPer20ms, 0);
    av_dict_set(&options, "name", "Lumadex", 0);
    av_dict_set(&options, "stream_name", "Screen recording", 0);
    AVFormatContext* input = nullptr;
    {
        QMutexLocker lock(&logMutex);
        lastLogLine.clear();
    }
    av_log_set_callback(keepErrorLine);
    const int result = avformat_open_input(&input, "@DEFAULT_MONITOR@", pulse, &options);
    av_log_set_callback(av_log_default_callback);
    av_dict_free(&options);
    if (result < 0) {
        char text[AV_ERROR_MAX_STRING_SIZE] = {};
        av_strerror(result, text, sizeof text);
        QMutexLocker lock(&logMutex);
        return std::unexpected(lastLogLine.isEmpty() ? QString::fromLocal8Bit(text) : lastLogLine);
    }
    return std::unique_ptr<SystemAudioSource>(new PulseAudioSource(input));
}

PulseAudioSource::~PulseAudioSource() {
    stop();
    avformat_close_input(&input_);
}

void PulseAudioSource::start(std::function<void(AudioSamples)> handler) {
    if (reader_.joinable()) {
        return;
    }
    stopping_ = false;
    reader_ = std::thread([this, handler = std::move(handler)] { readLoop(handler); });
}

void PulseAudioSource::stop() {
    stopping_ = true;
    if (reader_.joinable()) {
        reader_.join();
    }
}

void PulseAudioSource::readLoop(std::function<void(AudioSamples)> handler) {
    AVPacket* packet = av_packet_alloc();
    while (!stopping_.load()) {
        if (av_read_frame(input_, packet) < 0) {
            break;
        }
        AudioSamples samples;
        samples.data = QByteArray(reinterpret_cast<const char*>(packet->data), packet->size);
        samples.sampleRate = sampleRate;
        samples.channels = channels;
        // The piece has just been read whole: its first sample was heard its length ago.
        samples.hostTime =
            hostTimeNow() - static_cast<int64_t>(samples.frameCount()) * 1'000'000'000 / sampleRate;
        av_packet_unref(packet);
        handler(std::move(samples));
    }
    av_packet_free(&packet);
}

} // namespace lumadex
