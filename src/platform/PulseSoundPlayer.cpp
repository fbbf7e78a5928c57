#include "platform/PulseSoundPlayer.h"

#include "platform/WavSound.h"

#include <QFile>
#include <QLibrary>
#include <mutex>
#include <pulse/simple.h>

namespace lumadex {

namespace {

// The client library is opened when the first sound plays, not at start-up: it brings a dozen
// libraries of its own (sound files, codecs, the bus) that the resident tray has no use for.
struct PulseSimple {
    decltype(&pa_simple_new) open = nullptr;
    decltype(&pa_simple_write) write = nullptr;
    decltype(&pa_simple_drain) drain = nullptr;
    decltype(&pa_simple_free) close = nullptr;

    bool loaded() const { return open && write && drain && close; }
};

const PulseSimple& pulseSimple() {
    static PulseSimple library;
    static std::once_flag once;
    std::call_once(once, [] {
        QLibrary file(QStringLiteral("pulse-simple"), 0);
        file.setLoadHints(QLibrary::PreventUnloadHint);
        if (!file.load()) {
            return; // no client library: every sound is silent
        }
        library.open = reinterpret_cast<decltype(&pa_simple_new)>(file.resolve("pa_simple_new"));
        library.write =
            reinterpret_cast<decltype(&pa_simple_write)>(file.resolve("pa_simple_write"));
        library.drain =
            reinterpret_cast<decltype(&pa_simple_drain)>(file.resolve("pa_simple_drain"));
        library.close = reinterpret_cast<decltype(&pa_simple_free)>(file.resolve("pa_simple_free"));
    });
    return library;
}

void playOnServer(const WavSound& sound) {
    const PulseSimple& pulse = pulseSimple();
    if (!pulse.loaded()) {
        return;
    }
    pa_sample_spec sampleFormat{};
    sampleFormat.format = PA_SAMPLE_S16LE;
    sampleFormat.rate = quint32(sound.sampleRate);
    sampleFormat.channels = quint8(sound.channels);
    int error = 0;
    pa_simple* stream = pulse.open(nullptr, "Lumadex", PA_STREAM_PLAYBACK, nullptr, "sound",
                                   &sampleFormat, nullptr, nullptr, &error);
    if (stream == nullptr) {
        return; // no sound server: silent
    }
    if (pulse.write(stream, sound.samples.constData(), size_t(sound.samples.size()), &error) == 0) {
        pulse.drain(stream, &error);
    }
    pulse.close(stream);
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
