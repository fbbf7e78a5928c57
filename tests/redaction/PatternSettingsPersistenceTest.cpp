// A pattern added on the settings screen over a real defaults file, read back by a second
// process: the screen shows it switched on, and a detector built there blurs its matches.
#include "redaction/CustomPatternSettingsView.h"

#include "platform/UserDefaults.h"
#include "redaction/CustomPatternSettingsViewModel.h"
#include "redaction/PatternMatcher.h"
#include "redaction/PatternRows.h"
#include "redaction/PatternStorageService.h"
#include "redaction/RedactionServiceProtocol.h"
#include "redaction/SensitiveInfoDetector.h"

#include "TempDir.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QProcess>
#include <cstdio>
#include <gtest/gtest.h>

namespace lumadex {
namespace {

constexpr const char* childDefaultsVariable = "LUMADEX_PATTERN_CHILD_DEFAULTS";

TEST(PatternSettingsChild, PrintsTheScreenAndTheBlurOfATicketNumber) {
    const QString path = qEnvironmentVariable(childDefaultsVariable);
    if (path.isEmpty()) {
        GTEST_SKIP() << "run by PatternSettings.ASecondProcessShowsAndDetectsTheAddedPattern";
    }
    UserDefaults defaults(path);
    CustomPatternSettingsView screen(false, false, nullptr, [&defaults] {
        return std::make_unique<CustomPatternSettingsViewModel>(
            std::make_shared<PatternStorageService>(defaults));
    });
    for (const CustomPatternRow* row : screen.findChildren<CustomPatternRow*>()) {
        std::printf("ROW %s %s %d\n", qPrintable(row->pattern().name),
                    qPrintable(row->pattern().regex), int(row->toggle()->isChecked()));
    }

    // The detector the editor builds on its first auto-redaction, on one recognised line.
    const auto matcher =
        std::make_shared<PatternMatcher>(std::make_shared<PatternStorageService>(defaults));
    const QSizeF imageSize(400, 100);
    const std::vector<SensitiveInfoDetection> found = SensitiveInfoDetector::detect(
        {{QStringLiteral("ticket TCK-123456 open"), QRectF(0, 0.4, 1, 0.2), 0.9f, {}}}, *matcher,
        imageSize);
    for (const SensitiveInfoDetection& detection : found) {
        std::printf("FOUND %s %s\n", qPrintable(detection.type), qPrintable(detection.text));
    }
    const auto blurs = RedactionService().createBlurAnnotations(found, imageSize, 8);
    std::printf("BLURS %zu\n", blurs.size());
}

TEST(PatternSettings, ASecondProcessShowsAndDetectsTheAddedPattern) {
    test::TempDir dir;
    const QString path = dir.filePath("defaults.ini");
    {
        UserDefaults defaults(path);
        CustomPatternSettingsViewModel model(std::make_shared<PatternStorageService>(defaults));
        model.startAddingPattern();
        model.setEditingName(QStringLiteral("Ticket"));
        model.setEditingRegex(QStringLiteral("TCK-\\d{6}"));
        model.savePattern();
        ASSERT_FALSE(model.showError()) << model.errorMessage().toStdString();
    }

    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(childDefaultsVariable, path);
    child.setProcessEnvironment(environment);
    child.start(QCoreApplication::applicationFilePath(),
                {"--gtest_filter=PatternSettingsChild.PrintsTheScreenAndTheBlurOfATicketNumber"});
    ASSERT_TRUE(child.waitForFinished(60000));
    ASSERT_EQ(child.exitCode(), 0) << child.readAllStandardError().toStdString();

    QStringList lines;
    for (const QString& line : QString::fromUtf8(child.readAllStandardOutput()).split('\n')) {
        if (line.startsWith("ROW ") || line.startsWith("FOUND ") || line.startsWith("BLURS ")) {
            lines.append(line);
        }
    }
    EXPECT_EQ(lines,
              (QStringList{"ROW Ticket TCK-\\d{6} 1", "FOUND custom TCK-123456", "BLURS 1"}));
}

} // namespace
} // namespace lumadex
