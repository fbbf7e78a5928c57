#include "platform/PulseSoundPlayer.h"

#include "platform/WavSound.h"

#include <QFile>
#include <pulse/simple.h>

namespace lumadex {

namespace {

void playOnServer(const WavSound& sound) {
    pa_sample_spec spec{};
    spec.format = PA_SAMPLE_S16LE;
    spec.rate = quint32(sound.sampleRate);
    spec.channels = quint8(sound.channels);
    int error = 0;
    pa_simple* stream = pa_simple_new(nullptr, "Lumadex", PA_STREAM_PLAYBACK, nullptr, "sound",
                                      &spec, nullptr, nullptr, &error);
    if (stream == nullptr) {
        return; // no sound server: silent
    }
    if (pa_simple_write(stream, sound.samples.constData(), size_t(sound.samples.size()), &error) ==
        0) {
        pa_simple_drain(stream, &error);
    }
    pa_simple_free(stream);
}

} // namespace

PulseSoundPlayer::PulseSoundPlayer(QString folder) : folder_(std::move(folder)) {
    queue_.setMaxThreadCount(1);
    queue_.setObjectName(QStringLiteral("com.lumadex.sounds"));
}

PulseSoundPlayer::~PulseSoundPlayer() {
    queue_.clear();
    queue_.waitForDone();
}

void PulseSoundPlayer::play(const QString& name) {
    QFile file(folder_ + QLatin1Char('/') + name + QStringLiteral(".wav"));
    if (!file.open(QIODevice::ReadOnly)) {
        return;
    }
    std::optional<WavSound> sound = readWavSound(file.readAll());
    if (!sound) {
        return;
    }
    queue_.start([sound = std::move(*sound)] { playOnServer(sound); });
}

void PulseSoundPlayer::waitForDone() {
    queue_.waitForDone();
}

} // namespace lumadex
