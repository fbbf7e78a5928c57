// The colours panel in the real editor on a private X server: a background preset clicked with
// the mouse becomes the exported picture's padding, and "Clear" empties the recent colours for
// every process that reads them afterwards. One running editor serves both checks.
#include "EditorE2EFixture.h"
#include "editor/colors/ColorHistoryService.h"

#include <QThread>
#include <gtest/gtest.h>

namespace {

using lumadex::ColorHistoryService;
using lumadex::UserDefaults;
using lumadex::test::colourText;
using lumadex::test::EditorE2E;
using lumadex::test::waitFor;

// The background presets' blue, as the panel stores it: (0, 0.48, 1).
constexpr QRgb presetBlue = 0xff007aff;

bool isPresetBlue(QRgb c) {
    return std::abs(qRed(c) - qRed(presetBlue)) <= 3 &&
           std::abs(qGreen(c) - qGreen(presetBlue)) <= 3 &&
           std::abs(qBlue(c) - qBlue(presetBlue)) <= 3;
}

class ColorsPanelE2E : public EditorE2E {
protected:
    // The recent colours as a process of its own reads them from the program's defaults file.
    std::size_t storedRecentColours() {
        UserDefaults defaults = program_.defaults();
        return ColorHistoryService(defaults).getRecentColors().size();
    }

    void clickWidget(const QString& name) {
        const std::optional<QRect> found = widget(name);
        ASSERT_TRUE(found) << name.toStdString() << " is not shown";
        click(found->center());
        QThread::msleep(400);
    }
};

TEST_F(ColorsPanelE2E, ABackgroundPresetBecomesTheExportsPaddingAndClearEmptiesTheRecentColours) {
    ASSERT_TRUE(captureScene()) << "the editor did not show the captured field";
    // Only one section is open at a time: opening the colours closes the backdrop's.
    ASSERT_NO_FATAL_FAILURE(clickWidget(QStringLiteral("editor.rightPanel.colors")));
    ASSERT_NO_FATAL_FAILURE(clickWidget(QStringLiteral("colors.background.preset.4")));

    const QImage exported = exportTo(QStringLiteral("blue-padding.png"));
    ASSERT_FALSE(exported.isNull());
    for (const QPoint p : {QPoint(2, 2), QPoint(3, exported.height() / 2),
                           QPoint(exported.width() / 2, exported.height() - 3)}) {
        EXPECT_TRUE(isPresetBlue(exported.pixel(p)))
            << "padding at (" << p.x() << ", " << p.y()
            << "): " << colourText(exported.pixel(p)).toStdString();
    }
    EXPECT_TRUE(waitFor([&] { return storedRecentColours() == 1; }, 5000))
        << "the preset was not recorded among the recent colours";

    ASSERT_NO_FATAL_FAILURE(clickWidget(QStringLiteral("colors.recentColors.clear")));
    EXPECT_TRUE(waitFor([&] { return storedRecentColours() == 0; }, 5000))
        << "the stored recent colours survived Clear";
}

} // namespace
