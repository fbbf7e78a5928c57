// The tray program links none of FFmpeg: the encoder is a module it opens on first use.
#include "recording/RecordingEncoderLoader.h"

#include <QProcess>
#include <gtest/gtest.h>

namespace lumadex {
namespace {

QString sharedLibraries(const QString& binary) {
    QProcess ldd;
    ldd.start("ldd", {binary});
    ldd.waitForFinished();
    return QString::fromUtf8(ldd.readAllStandardOutput());
}

TEST(RecordingEncoderModule, OnlyTheModuleLinksFFmpeg) {
    const QString program = sharedLibraries(LUMADEX_PROGRAM);
    ASSERT_TRUE(program.contains("libQt6Core")) << program.toStdString();
    for (const char* library : {"libavcodec", "libavformat", "libavutil", "libswscale",
                                "libswresample", "libavdevice", "libx264"}) {
        EXPECT_FALSE(program.contains(library)) << library;
    }
    const QString module =
        sharedLibraries(QStringLiteral(LUMADEX_MODULE_DIR) + "/liblumadex-recording-encoder.so");
    EXPECT_TRUE(module.contains("libavcodec")) << module.toStdString();
    EXPECT_TRUE(module.contains("libavdevice")) << module.toStdString();
}

TEST(RecordingEncoderModule, LoadsOnceAndSaysWhyWhenMissing) {
    const auto missing = loadRecordingEncoder("/nonexistent");
    ASSERT_FALSE(missing);
    EXPECT_TRUE(missing.error().contains("liblumadex-recording-encoder.so"))
        << missing.error().toStdString();
    const auto first = loadRecordingEncoder(LUMADEX_MODULE_DIR);
    ASSERT_TRUE(first) << first.error().toStdString();
    EXPECT_EQ(*loadRecordingEncoder("/nonexistent"), *first) << "kept for the process's life";
}

} // namespace
} // namespace lumadex
