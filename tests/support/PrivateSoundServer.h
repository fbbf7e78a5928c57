#pragma once

#include "TempDir.h"

#include <QFile>
#include <QProcess>
#include <QThread>
#include <cmath>
#include <cstdint>

namespace lumadex {

// A sound server of the test's own: PulseAudio with a null sink as the default output, on a
// socket in a temporary folder that this process (through PULSE_SERVER) and pacat talk to.
class PrivateSoundServer {
public:
    PrivateSoundServer() {
        socket_ = folder_.filePath("native");
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("XDG_RUNTIME_DIR", folder_.path());
        environment.insert("HOME", folder_.path());
        server_.setProcessEnvironment(environment);
        server_.start("pulseaudio",
                      {"-n", "--daemonize=no", "--exit-idle-time=-1", "--disable-shm=yes",
                       "--log-level=error", "-L", "module-null-sink sink_name=speakers", "-L",
                       "module-native-protocol-unix auth-anonymous=1 socket=" + socket_});
        for (int i = 0; i < 100 && !QFile::exists(socket_); ++i) {
            QThread::msleep(50);
        }
        qputenv("PULSE_SERVER", ("unix:" + socket_).toUtf8());
    }
    ~PrivateSoundServer() {
        player_.kill();
        player_.waitForFinished();
        server_.terminate();
        server_.waitForFinished();
        qunsetenv("PULSE_SERVER");
    }
    bool running() const { return QFile::exists(socket_); }
    // The server's address, for pacat and parec.
    QString server() const { return "unix:" + socket_; }
    // Plays a 1 kHz tone at half the full scale for `seconds` into the default output.
    void playTone(int seconds) {
        QByteArray samples;
        for (int i = 0; i < 48000 * seconds; ++i) {
            const auto value =
                static_cast<int16_t>(std::lround(16384 * std::sin(2 * M_PI * 1000 * i / 48000.0)));
            samples.append(reinterpret_cast<const char*>(&value), 2);
            samples.append(reinterpret_cast<const char*>(&value), 2);
        }
        player_.start("pacat", {"--server=unix:" + socket_, "--playback", "--raw", "--format=s16le",
                                "--rate=48000", "--channels=2"});
        player_.waitForStarted();
        player_.write(samples);
        player_.closeWriteChannel();
    }

private:
    test::TempDir folder_;
    QString socket_;
    QProcess server_;
    QProcess player_;
};

} // namespace lumadex
