// The real recorder under Xvfb: the screen stream, the choice of display on RandR monitors,
// and movies written by the encoder module, read back with ffprobe. Recordings run in real
// time, so each is as short as its check allows, at 10 frames per second of a 640 × 480 region.
#include "PrivateSoundServer.h"
#include "QtPrinters.h"
#include "RecordingFakes.h"
#include "TempDir.h"
#include "X11TestSupport.h"

#include "platform/DisplayLayoutProtocol.h"
#include "platform/ScreenStreamProtocol.h"
#include "platform/X11Platform.h"
#include "recording/RecordingEncoderLoader.h"
#include "recording/RecordingTarget.h"
#include "recording/ScreenRecordingService.h"

#include <QDir>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QThread>
#include <QThreadPool>
#include <cmath>
#include <csignal>
#include <gtest/gtest.h>
#include <sys/resource.h>

namespace lumadex {
namespace {

constexpr int frameRate = 10;

QString run(const QString& program, const QStringList& arguments, QString* errors = nullptr) {
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(60000);
    if (errors != nullptr) {
        *errors = QString::fromUtf8(process.readAllStandardError());
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

QJsonObject probe(const QString& file) {
    return QJsonDocument::fromJson(run("ffprobe", {"-v", "error", "-show_streams", "-show_format",
                                                   "-show_packets", "-of", "json", file})
                                       .toUtf8())
        .object();
}

QJsonObject stream(const QJsonObject& probed, const QString& type) {
    for (const QJsonValue& value : probed["streams"].toArray()) {
        if (value["codec_type"].toString() == type) {
            return value.toObject();
        }
    }
    return {};
}

double duration(const QJsonObject& probed) {
    return probed["format"]["duration"].toString().toDouble();
}

// The largest step between the presentation times of consecutive video packets that end
// within [from, to] seconds.
double largestVideoGap(const QJsonObject& probed, double from, double to) {
    std::vector<double> times;
    for (const QJsonValue& packet : probed["packets"].toArray()) {
        if (packet["codec_type"].toString() == "video") {
            times.push_back(packet["pts_time"].toString().toDouble());
        }
    }
    std::sort(times.begin(), times.end());
    double gap = 0;
    for (size_t i = 1; i < times.size(); ++i) {
        if (times[i] >= from && times[i] <= to) {
            gap = std::max(gap, times[i] - times[i - 1]);
        }
    }
    return gap;
}

// Changes the root window's colour several times a second until destroyed.
class AnimatedScreen {
public:
    AnimatedScreen() {
        process_.start("bash", {"-c", "while true; do xsetroot -solid red; sleep 0.05; "
                                      "xsetroot -solid navy; sleep 0.05; done"});
        process_.waitForStarted();
    }
    ~AnimatedScreen() {
        process_.kill();
        process_.waitForFinished();
        run("xsetroot", {"-solid", "black"});
    }

private:
    QProcess process_;
};

class RecordingX11Test : public testing::Test {
public:
    static void SetUpTestSuite() { platform_ = X11Platform::open().release(); }
    static void TearDownTestSuite() {
        delete platform_;
        platform_ = nullptr;
    }

    RecordingX11Test() {
        ScreenRecordingServiceParts parts = ScreenRecordingServiceParts::forPlatform(*platform_);
        parts.loadEncoder = [] { return loadRecordingEncoder(QStringLiteral(LUMADEX_MODULE_DIR)); };
        parts.temporaryDirectory = temp.path();
        service = std::make_unique<ScreenRecordingService>(std::move(parts));
    }

    RecordingConfiguration configuration() const {
        RecordingConfiguration result;
        result.frameRate = frameRate;
        // The top-left 640 × 480 of the 1280 × 800 screen, its y counted up from the bottom.
        result.captureRect = QRectF(0, 320, 640, 480);
        return result;
    }
    void wait(int milliseconds) {
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < milliseconds) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        }
    }
    QString record(int milliseconds) {
        const auto started = test::await(service->startRecording(configuration()));
        if (!started) {
            ADD_FAILURE() << started.error().localizedDescription().toStdString();
            return {};
        }
        wait(milliseconds);
        const auto stopped = test::await(service->stopRecording());
        if (!stopped) {
            ADD_FAILURE() << stopped.error().localizedDescription().toStdString();
            return {};
        }
        return *stopped;
    }
    // Streams `area` at the suite's rate for `milliseconds` into `handler` on a serial queue;
    // returns the stopped stream once every frame it queued has been handled.
    static std::unique_ptr<ScreenStreamProtocol>
    runStream(const QRect& area, int milliseconds, ScreenStreamProtocol::FrameHandler handler) {
        std::unique_ptr<ScreenStreamProtocol> stream = platform_->makeScreenStream();
        QThreadPool queue;
        queue.setMaxThreadCount(1);
        ScreenStreamConfiguration configuration;
        configuration.pixelRect = area;
        configuration.frameRate = frameRate;
        EXPECT_TRUE(stream->start(configuration, queue, std::move(handler)));
        QThread::msleep(milliseconds);
        EXPECT_TRUE(stream->stop());
        queue.waitForDone();
        return stream;
    }
    QStringList movies() const {
        return QDir(temp.filePath("LumadexRecordings")).entryList(QDir::Files);
    }

    static inline Platform* platform_ = nullptr;
    test::TempDir temp;
    std::unique_ptr<ScreenRecordingService> service;
};

TEST_F(RecordingX11Test, TheStreamDeliversFramesAtItsRateWithThePointerDrawn) {
    run("xsetroot", {"-solid", "black"});
    ASSERT_TRUE(test::runProgram("xdotool", {"mousemove", "100", "100"}));
    std::mutex mutex;
    std::vector<ScreenStreamFrame> frames;
    const auto stream = runStream(QRect(50, 50, 200, 100), 1000, [&](ScreenStreamFrame frame) {
        std::lock_guard lock(mutex);
        frames.push_back(std::move(frame));
    });
    ASSERT_GE(frames.size(), 6u) << "10 a second, asked for 1 s";
    EXPECT_LE(frames.size(), 12u);
    EXPECT_EQ(frames.front().image.size(), QSize(200, 100));
    for (size_t i = 1; i < frames.size(); ++i) {
        EXPECT_GT(frames[i].hostTime, frames[i - 1].hostTime);
    }
    // The pointer's hot spot sits at (50, 50) of the frame; its image covers pixels near it.
    const QImage& image = frames.back().image;
    int lit = 0;
    for (int y = 50; y < 70; ++y) {
        for (int x = 40; x < 70; ++x) {
            lit += qGray(image.pixel(x, y)) > 64 ? 1 : 0;
        }
    }
    EXPECT_GT(lit, 5) << "the pointer is drawn";
    EXPECT_EQ(qGray(image.pixel(150, 90)), 0) << "the rest is the black screen";
    // A frame or two may be dropped when a loaded machine starves the consumer; one that never
    // drains the queue drops nearly all.
    EXPECT_LE(stream->droppedFrames(), 5u);
}

TEST_F(RecordingX11Test, FramesKeepTheStreamsGridAndEveryLostOneIsCounted) {
    std::mutex mutex;
    std::vector<int64_t> times;
    const auto stream = runStream(QRect(0, 0, 200, 100), 2500, [&](ScreenStreamFrame frame) {
        bool first = false;
        {
            std::lock_guard lock(mutex);
            first = times.empty();
            times.push_back(frame.hostTime);
        }
        if (first) {
            // A consumer that stalls for 12 periods: the queue of 6 overflows.
            QThread::msleep(1200);
        }
    });
    ASSERT_GE(times.size(), 10u);
    const int64_t period = 1'000'000'000 / frameRate;
    for (size_t i = 1; i < times.size(); ++i) {
        const int64_t step = times[i] - times[i - 1];
        EXPECT_TRUE(step > 0 && step % period == 0)
            << "frame " << i << " came " << step << " ns on";
    }
    EXPECT_GE(stream->droppedFrames(), 3u) << "the stall overflowed the queue";
    const int64_t ticks = (times.back() - times.front()) / period + 1;
    EXPECT_EQ(static_cast<uint64_t>(ticks), times.size() + stream->droppedFrames())
        << "every tick is a delivered frame or a counted drop";
}

struct MonitorCase {
    const char* name;
    QRectF rect; // bottom-left global points
    std::optional<int> code;
};

TEST_F(RecordingX11Test, ARegionIsRecordedFromTheMonitorThatHoldsIt) {
    ASSERT_TRUE(
        test::runProgram("xrandr", {"--setmonitor", "left", "320/85x480/127+0+0", "screen"}));
    ASSERT_TRUE(
        test::runProgram("xrandr", {"--setmonitor", "right", "320/85x480/127+320+0", "none"}));
    const std::vector<ScreenDisplay> displays = platform_->displayLayout()->displays();
    ASSERT_EQ(displays.size(), 2u);
    const MonitorCase cases[] = {
        {"99.95 % on the left", QRectF(20.1, 100, 300, 100), std::nullopt},
        {"half and half", QRectF(220, 100, 200, 100), -9},
        {"off-screen", QRectF(1000, 100, 50, 50), -8},
    };
    for (const MonitorCase& c : cases) {
        RecordingConfiguration configuration;
        configuration.captureRect = c.rect;
        const auto target = resolveCaptureTarget(displays, configuration);
        if (!c.code) {
            ASSERT_TRUE(target) << c.name;
            EXPECT_EQ(target->display.name, "left") << c.name;
            EXPECT_EQ(target->pixelRect, QRect(20, 280, 300, 100)) << c.name;
        } else {
            ASSERT_FALSE(target) << c.name;
            EXPECT_EQ(target.error().underlying()->code(), *c.code) << c.name;
        }
    }
    test::runProgram("xrandr", {"--delmonitor", "left"});
    test::runProgram("xrandr", {"--delmonitor", "right"});
}

TEST_F(RecordingX11Test, APausedRecordingPlaysWithoutAGap) {
    AnimatedScreen animation;
    ASSERT_TRUE(test::await(service->startRecording(configuration())));
    wait(3000);
    service->pauseRecording();
    wait(1000);
    service->resumeRecording();
    wait(2000);
    const auto stopped = test::await(service->stopRecording());
    ASSERT_TRUE(stopped) << stopped.error().localizedDescription().toStdString();
    const QJsonObject probed = probe(*stopped);
    const QJsonObject video = stream(probed, "video");
    EXPECT_EQ(video["codec_name"].toString(), "h264");
    EXPECT_EQ(video["profile"].toString(), "High");
    EXPECT_EQ(video["pix_fmt"].toString(), "yuv420p");
    EXPECT_EQ(video["width"].toInt(), 640);
    EXPECT_EQ(video["height"].toInt(), 480);
    EXPECT_NEAR(duration(probed), 5.0, 0.6);
    // The pause falls about 3 s into the movie. A loaded machine may skip a few frames anywhere,
    // so the bound sits well under the 1 s pause a movie without re-timing would show.
    EXPECT_LT(largestVideoGap(probed, 2.5, 3.7), 0.5) << "no gap across the pause";
    QString errors;
    run("ffmpeg", {"-v", "error", "-i", *stopped, "-f", "null", "-"}, &errors);
    EXPECT_EQ(errors, QString()) << "the movie decodes cleanly";
    EXPECT_LE(service->droppedFrames(), 5u) << "frames reach the writer";
}

TEST_F(RecordingX11Test, AStaticScreenRecordsItsWholeLength) {
    run("xsetroot", {"-solid", "gray"});
    const QString movie = record(3000);
    ASSERT_FALSE(movie.isEmpty());
    EXPECT_NEAR(duration(probe(movie)), 3.0, 0.5);
}

TEST_F(RecordingX11Test, CancelAndAStopBeforeTheFirstFrameLeaveNoFile) {
    ASSERT_TRUE(test::await(service->startRecording(configuration())));
    wait(300);
    test::await(service->cancelRecording());
    EXPECT_TRUE(movies().isEmpty());

    ASSERT_TRUE(test::await(service->startRecording(configuration())));
    service->pauseRecording(); // no frame can reach the writer
    wait(300);
    const auto stopped = test::await(service->stopRecording());
    ASSERT_FALSE(stopped);
    EXPECT_EQ(stopped.error().underlying()->code(), -4);
    EXPECT_TRUE(movies().isEmpty());
}

// The recorder in a process of its own, with the temporary folder given.
class RecordingProcess {
public:
    RecordingProcess(const QString& temporary, const QStringList& arguments,
                     rlim_t fileSizeLimit = RLIM_INFINITY) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("TMPDIR", temporary);
        process.setProcessEnvironment(environment);
        process.setChildProcessModifier([fileSizeLimit] {
            const rlimit limit{fileSizeLimit, fileSizeLimit};
            setrlimit(RLIMIT_FSIZE, &limit);
        });
        process.start(QStringLiteral(LUMADEX_RECORDING_PROBE), arguments);
    }
    // The next line the process prints.
    QString line(int milliseconds = 20000) {
        QElapsedTimer timer;
        timer.start();
        while (!process.canReadLine() && timer.elapsed() < milliseconds) {
            process.waitForReadyRead(100);
        }
        return QString::fromUtf8(process.readLine()).trimmed();
    }

    QProcess process;
};

TEST_F(RecordingX11Test, AKilledRecorderLeavesAPlayableMovie) {
    AnimatedScreen animation;
    RecordingProcess recorder(temp.path(), {"30"});
    const QString started = recorder.line();
    ASSERT_TRUE(started.startsWith("recording ")) << started.toStdString();
    QThread::msleep(6000);
    recorder.process.kill();
    recorder.process.waitForFinished();
    const QString movie = started.mid(QStringLiteral("recording ").size());
    // Each packet is flushed as a fragment, so what was written before the kill plays; a loaded
    // machine may have encoded less of the 6 s, hence the loose bound (an unfragmented movie
    // would not play at all).
    EXPECT_GE(duration(probe(movie)), 2.0) << "the written part survives the kill";
}

TEST_F(RecordingX11Test, AFileSizeLimitKeepsTheWrittenPartAndSaysWhy) {
    AnimatedScreen animation;
    // Flat changing colours take about 7 KB a second: the limit falls after some 3 s.
    RecordingProcess recorder(temp.path(), {"30"}, 24 * 1024);
    const QString started = recorder.line();
    ASSERT_TRUE(started.startsWith("recording ")) << started.toStdString();
    const QString movie = started.mid(QStringLiteral("recording ").size());
    EXPECT_EQ(recorder.line(30000),
              "failed File too large. What was recorded until then is kept in " + movie);
    recorder.process.waitForFinished();
    ASSERT_TRUE(QFile::exists(movie));
    EXPECT_GE(duration(probe(movie)), 1.9) << "the fragments written still play";
}

TEST_F(RecordingX11Test, TheSystemSoundIsRecordedAsAacBesideThePicture) {
    RecordingConfiguration withSound = configuration();
    withSound.includeAudio = true;
    {
        qputenv("PULSE_SERVER", "unix:" + temp.filePath("no-server").toUtf8());
        const auto refused = test::await(service->startRecording(withSound));
        ASSERT_FALSE(refused) << "no sound server";
        EXPECT_FALSE(refused.error().localizedDescription().isEmpty());
        EXPECT_EQ(service->state(), RecordingState::failed(refused.error().localizedDescription()));
        EXPECT_TRUE(movies().isEmpty());
        qunsetenv("PULSE_SERVER");
    }
    PrivateSoundServer sound;
    ASSERT_TRUE(sound.running());
    sound.playTone(4);
    QThread::msleep(300);
    ASSERT_TRUE(test::await(service->startRecording(withSound)));
    wait(2500);
    const auto stopped = test::await(service->stopRecording());
    ASSERT_TRUE(stopped) << stopped.error().localizedDescription().toStdString();
    const QJsonObject audio = stream(probe(*stopped), "audio");
    EXPECT_EQ(audio["codec_name"].toString(), "aac");
    EXPECT_EQ(audio["sample_rate"].toString(), "48000");
    EXPECT_EQ(audio["channels"].toInt(), 2);
    // A sine at half the full scale has an RMS level of -9 dBFS.
    QString report;
    run("ffmpeg", {"-v", "info", "-i", *stopped, "-vn", "-af", "volumedetect", "-f", "null", "-"},
        &report);
    const QRegularExpressionMatch mean =
        QRegularExpression("mean_volume: (-?[0-9.]+) dB").match(report);
    ASSERT_TRUE(mean.hasMatch()) << report.toStdString();
    EXPECT_NEAR(mean.captured(1).toDouble(), -9.0, 1.5);
}

} // namespace
} // namespace lumadex
