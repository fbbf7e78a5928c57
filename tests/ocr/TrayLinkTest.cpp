// The tray program stays lean: it links neither Tesseract nor Leptonica, which only the
// recognition module (loaded on the first scan) does, nor CLD2, which only the language-detection
// module (loaded on the first translation) does.
#include <QProcess>
#include <gtest/gtest.h>

namespace lumadex {
namespace {

QString sharedLibraries(const QString& file) {
    QProcess ldd;
    ldd.start(QStringLiteral("ldd"), {file});
    EXPECT_TRUE(ldd.waitForFinished(30000));
    return QString::fromLocal8Bit(ldd.readAllStandardOutput());
}

TEST(TrayLinkTest, OnlyTheModuleLinksTheRecogniser) {
    const QString program = sharedLibraries(QStringLiteral(LUMADEX_PROGRAM));
    ASSERT_TRUE(program.contains(QLatin1String("libQt6Core"))) << program.toStdString();
    EXPECT_FALSE(program.contains(QLatin1String("libtesseract"))) << program.toStdString();
    EXPECT_FALSE(program.contains(QLatin1String("liblept"))) << program.toStdString();
    EXPECT_FALSE(program.contains(QLatin1String("libcld2"))) << program.toStdString();

    const QString module = sharedLibraries(QStringLiteral(LUMADEX_OCR_MODULE));
    EXPECT_TRUE(module.contains(QLatin1String("libtesseract"))) << module.toStdString();
    const QString detection = sharedLibraries(QStringLiteral(LUMADEX_LANGUAGE_DETECTION_MODULE));
    EXPECT_TRUE(detection.contains(QLatin1String("libcld2"))) << detection.toStdString();
}

} // namespace
} // namespace lumadex
