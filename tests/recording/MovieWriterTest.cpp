// The encoder module's movie writer on frames handed to it directly, read back with ffmpeg: the
// picture's colours and size whatever the screen frame's layout, and every frame the encoder
// still held reaching the file when it finishes.
#include "TempDir.h"

#include "recording/MovieWriter.h"
#include "recording/RecordingEncoderLoader.h"

#include <QColor>
#include <QProcess>
#include <gtest/gtest.h>

namespace lumadex {
namespace {

constexpr int frameRate = 30;
constexpr int framesWritten = 12;
const QSize outputSize(320, 240);
const QColor drawn(200, 60, 30);

QByteArray output(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(60000);
    return process.readAllStandardOutput();
}

long decodedFrames(const QString& movie) {
    return output("ffprobe", {"-v", "error", "-count_frames", "-select_streams", "v:0",
                              "-show_entries", "stream=nb_read_frames", "-of", "csv=p=0", movie})
        .trimmed()
        .toLong();
}

// The centre pixel of the movie's last frame, decoded to 8-bit RGB.
QColor centrePixel(const QString& movie) {
    const QByteArray rgb =
        output("ffmpeg", {"-v", "error", "-sseof", "-0.1", "-i", movie, "-frames:v", "1", "-f",
                          "rawvideo", "-pix_fmt", "rgb24", "-"});
    const qsizetype at =
        (qsizetype{outputSize.height() / 2} * outputSize.width() + outputSize.width() / 2) * 3;
    if (rgb.size() < at + 3) {
        return {};
    }
    return QColor(static_cast<uint8_t>(rgb[at]), static_cast<uint8_t>(rgb[at + 1]),
                  static_cast<uint8_t>(rgb[at + 2]));
}

struct FrameCase {
    const char* name;
    QImage::Format format;
    QSize size;
};

TEST(MovieWriter, WritesEveryFrameInItsColoursAtTheOutputSize) {
    const auto module = loadRecordingEncoder(LUMADEX_MODULE_DIR);
    ASSERT_TRUE(module) << module.error().toStdString();
    const FrameCase cases[] = {
        {"a premultiplied screen frame", QImage::Format_ARGB32_Premultiplied, outputSize},
        {"an opaque 32-bit frame", QImage::Format_RGB32, outputSize},
        {"a 24-bit frame, converted first", QImage::Format_RGB888, outputSize},
        {"a larger frame, scaled down", QImage::Format_ARGB32_Premultiplied, QSize(640, 480)},
    };
    test::TempDir temp;
    for (const FrameCase& c : cases) {
        MovieWriterSettings settings;
        settings.filePath = temp.filePath(QString::fromUtf8(c.name) + ".mp4");
        settings.outputSize = outputSize;
        settings.frameRate = frameRate;
        settings.videoBitRate = 2'500'000;
        const std::unique_ptr<MovieWriter> writer = (*module)->makeWriter(settings);
        ASSERT_TRUE(writer->startWriting()) << c.name;
        writer->startSession(0);
        QImage frame(c.size, c.format);
        frame.fill(drawn);
        for (int i = 0; i < framesWritten; ++i) {
            ASSERT_TRUE(writer->appendVideo(frame, int64_t{i} * 1'000'000'000 / frameRate))
                << c.name << ", frame " << i;
        }
        writer->finishWriting();
        ASSERT_EQ(writer->status(), MovieWriter::Status::completed) << c.name;

        EXPECT_EQ(decodedFrames(settings.filePath), framesWritten)
            << c.name << ": the frames the encoder held at the end are written too";
        const QColor read = centrePixel(settings.filePath);
        // yuv420p and H.264 round each channel by a few steps; a swapped red and blue would
        // be off by 170.
        EXPECT_NEAR(read.red(), drawn.red(), 8) << c.name;
        EXPECT_NEAR(read.green(), drawn.green(), 8) << c.name;
        EXPECT_NEAR(read.blue(), drawn.blue(), 8) << c.name;
    }
}

} // namespace
} // namespace lumadex
