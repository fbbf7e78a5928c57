// What the tray program loads at start: the libraries the dynamic loader maps before main runs.
// The release check (Qt Network), the render code with OpenCV, libwebp and libheif, the
// symbols' SVG code, the web engine, the text recogniser (Tesseract), language detection (CLD2)
// and the X extensions that only window and scrolling captures use (Composite, XTest) are
// opened later, or by other programs; Qt Concurrent's library is not needed at all. Each module
// shares no symbol with the program but its factory, so no object of the program can have a
// second copy inside it.
#include "QtPrinters.h"

#include <QProcess>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

// The standard output of a binutils tool run on one file.
QString toolOutput(const QString& tool, const QStringList& arguments) {
    QProcess process;
    process.start(tool, arguments);
    EXPECT_TRUE(process.waitForFinished(30000)) << tool.toStdString();
    EXPECT_EQ(process.exitCode(), 0) << tool.toStdString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

QStringList neededLibraries(const QString& file) {
    QStringList needed;
    static const QRegularExpression entry(QStringLiteral(R"(\(NEEDED\).*\[(.+)\])"));
    const QString dynamic = toolOutput(QStringLiteral("readelf"), {QStringLiteral("-d"), file});
    for (const auto& match : entry.globalMatch(dynamic)) {
        needed.append(match.captured(1));
    }
    return needed;
}

TEST(ProgramLinkageTest, TheTrayProgramLinksNoLibraryItOpensLater) {
    const QStringList needed = neededLibraries(QStringLiteral(LUMADEX_PROGRAM));
    ASSERT_TRUE(needed.contains(QStringLiteral("libQt6Widgets.so.6"))) << needed.join(", ");
    for (const char* later :
         {"libQt6Network", "libQt6Svg", "libQt6WebEngine", "libtesseract", "libcld2", "libopencv",
          "libwebp", "libheif", "libQt6Concurrent", "libxcb-composite", "libxcb-xtest"}) {
        for (const QString& library : needed) {
            EXPECT_FALSE(library.startsWith(QLatin1String(later))) << library;
        }
    }
}

TEST(ProgramLinkageTest, EachModuleExportsItsFactoryAlone) {
    struct Case {
        const char* module;
        QStringList libraries; // what it links that the program does not
        const char* factory;
    };
    const Case cases[] = {
        {LUMADEX_RELEASE_CHECK_MODULE, {"libQt6Network.so.6"}, "lumadexCreateReleaseCheck"},
        {LUMADEX_RENDER_MODULE,
         {"libopencv_core.so.406", "libopencv_photo.so.406", "libwebp.so.7", "libheif.so.1"},
         "lumadexRenderEngineFunctions"},
    };
    for (const Case& c : cases) {
        const QString module = QString::fromUtf8(c.module);
        const QStringList needed = neededLibraries(module);
        for (const QString& library : c.libraries) {
            EXPECT_TRUE(needed.contains(library)) << c.module << ": " << library;
        }
        const QString symbols = toolOutput(
            QStringLiteral("nm"), {QStringLiteral("-D"), QStringLiteral("--defined-only"), module});
        QStringList names;
        for (const QString& line : symbols.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
            names.append(line.section(QLatin1Char(' '), -1));
        }
        EXPECT_EQ(names.join(", "), QString::fromUtf8(c.factory)) << c.module;
    }
}

} // namespace
