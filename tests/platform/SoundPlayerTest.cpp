// The named sounds: our WAVE files read back, and played through a sound server of the test's
// own (heard on its null sink's monitor), or silently dropped when no server answers.
#include "PrivateSoundServer.h"
#include "TempDir.h"
#include "platform/PulseSoundPlayer.h"
#include "platform/WavSound.h"

#include <QElapsedTimer>
#include <QFile>
#include <QtEndian>
#include <gtest/gtest.h>

namespace lumadex {
namespace {

QByteArray resource(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A WAVE file with the given format fields and `dataBytes` of silence.
QByteArray wave(quint16 format, quint16 channels, quint16 bits, quint32 dataBytes,
                quint32 declaredData) {
    auto le32 = [](quint32 v) {
        QByteArray b(4, 0);
        qToLittleEndian(v, b.data());
        return b;
    };
    auto le16 = [](quint16 v) {
        QByteArray b(2, 0);
        qToLittleEndian(v, b.data());
        return b;
    };
    QByteArray fmt = le16(format) + le16(channels) + le32(44100) +
                     le32(44100 * channels * bits / 8) + le16(quint16(channels * bits / 8)) +
                     le16(bits);
    QByteArray body = "WAVE" + QByteArray("fmt ") + le32(16) + fmt + "data" + le32(declaredData) +
                      QByteArray(int(dataBytes), 0);
    return "RIFF" + le32(quint32(body.size())) + body;
}

TEST(WavSound, ReadsOurSoundsAndRefusesWhatTheServerCannotPlay) {
    for (const char* name : {":/sounds/Tink.wav", ":/sounds/Glass.wav"}) {
        const auto sound = readWavSound(resource(QString::fromLatin1(name)));
        ASSERT_TRUE(sound) << name;
        EXPECT_EQ(sound->sampleRate, 44100);
        EXPECT_EQ(sound->channels, 1);
        EXPECT_GT(sound->samples.size(), 4000) << name;
    }
    struct Case {
        const char* what;
        QByteArray bytes;
        bool readable;
    };
    const Case cases[] = {
        {"16-bit stereo", wave(1, 2, 16, 8, 8), true},
        {"8-bit", wave(1, 1, 8, 8, 8), false},
        {"floating point", wave(3, 1, 16, 8, 8), false},
        {"six channels", wave(1, 6, 16, 24, 24), false},
        {"data past the end", wave(1, 1, 16, 8, 4096), false},
        {"not RIFF", QByteArray("ID3 not a wave file at all"), false},
        {"empty", QByteArray(), false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(readWavSound(c.bytes).has_value(), c.readable) << c.what;
    }
}

TEST(PulseSoundPlayer, IsSilentWithoutAServerOrAKnownSound) {
    test::TempDir dir;
    qputenv("PULSE_SERVER", "unix:" + dir.filePath("no-server").toUtf8());
    PulseSoundPlayer player;
    testing::internal::CaptureStderr();
    player.play(QStringLiteral("Tink"));
    player.play(QStringLiteral("No Such Sound"));
    player.waitForDone();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    qunsetenv("PULSE_SERVER");
}

// The loudest sample the server's output carried while the sound played.
int loudestSampleHeard(PrivateSoundServer& server, const std::function<void()>& play) {
    QProcess recorder;
    recorder.start("parec", {"--server=" + server.server(), "--device=speakers.monitor", "--raw",
                             "--format=s16le", "--rate=44100", "--channels=1"});
    if (!recorder.waitForStarted()) {
        return -1;
    }
    QThread::msleep(300);
    play();
    QThread::msleep(300);
    recorder.terminate();
    recorder.waitForFinished();
    const QByteArray heard = recorder.readAllStandardOutput();
    int loudest = 0;
    for (qsizetype i = 0; i + 1 < heard.size(); i += 2) {
        loudest = std::max(loudest, std::abs(int(qFromLittleEndian<qint16>(heard.data() + i))));
    }
    return loudest;
}

TEST(PulseSoundPlayer, PlaysTheNamedSoundOnTheServer) {
    PrivateSoundServer server;
    ASSERT_TRUE(server.running());
    PulseSoundPlayer player;
    EXPECT_LT(loudestSampleHeard(server, [] {}), 100) << "silence before";
    const int loudest = loudestSampleHeard(server, [&] {
        player.play(QStringLiteral("Glass"));
        player.waitForDone();
    });
    EXPECT_GT(loudest, 3000);
}

} // namespace
} // namespace lumadex
