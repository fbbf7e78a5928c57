// The panel of built-in style presets over a real editor: the list and its help texts, a click
// that applies a preset and moves the mark, the fold-away strip, and the thumbnails' miniature.
#include "EditorFixture.h"
#include "editor/core/HistoryManager.h"
#include "editor/frames-themes/PresetThemes.h"
#include "editor/frames-themes/ThemePreviewItem.h"
#include "editor/frames-themes/ThemePreviewPanel.h"
#include "editor/window/FramesThemesContent.h"
#include "editor/window/ScrollPositionIndicator.h"

#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>

namespace lumadex::test {
namespace {

TEST(PresetThemes, TheTwelvePresetsAndTheirHelpTexts) {
    QStringList ids;
    for (const PresetTheme& preset : themes::presetThemes()) {
        ids.append(preset.id);
        EXPECT_TRUE(preset.mockup.shadowEnabled) << preset.id.toStdString();
        EXPECT_EQ(preset.backdrop.padding, 32);
    }
    EXPECT_EQ(ids, QString("clean dark sunset ocean lavender neon forest midnight dreamy vintage "
                           "dotted grid")
                       .split(' '));
    const auto description = [](int index) {
        return themes::themeDescription(themes::presetThemes().at(static_cast<std::size_t>(index)));
    };
    EXPECT_EQ(description(0), QStringLiteral("Clean\nSolid color background"));
    EXPECT_EQ(description(3), QStringLiteral("Ocean\nOcean gradient\nSafari browser frame"));
    EXPECT_TRUE(description(8).endsWith(QStringLiteral("gradient\nBlur effect\nNoise texture")))
        << description(8).toStdString();
    EXPECT_EQ(description(10), QStringLiteral("Dotted\nSolid color background\nDots pattern"));

    PresetTheme unknown = themes::presetThemes()[2];
    unknown.backdrop.gradientPreset = QStringLiteral("nowhere");
    unknown.frameStyle = FrameStyle::stack2;
    EXPECT_EQ(themes::themeDescription(unknown),
              QStringLiteral("Sunset\nGradient background\nStack 2 frame"));
}

TEST(PresetThemes, TheMiniatureRadiusIsAThirdOfTheClampedRadius) {
    for (const auto [radius, miniature] :
         {std::pair{60.0, 14.4}, std::pair{-5.0, 0.0}, std::pair{12.0, 3.6}}) {
        EXPECT_NEAR(ThemePreviewItem::miniatureRadius(radius), miniature, 1e-9) << radius;
    }
}

class ThemePanelTest : public EditorFixture {
protected:
    void SetUp() override {
        panel.reset(static_cast<ThemePreviewPanel*>(makeThemePanel(*editor)));
        panel->resize(84, 900);
        panel->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(panel.get()));
    }
    std::vector<QString> selected() const {
        std::vector<QString> ids;
        for (ThemePreviewItem* item : panel->items()) {
            if (item->isSelected()) {
                ids.push_back(item->theme().id);
            }
        }
        return ids;
    }

    std::unique_ptr<EditorViewModel> editor = loadedEditor();
    std::unique_ptr<ThemePreviewPanel> panel;
};

TEST_F(ThemePanelTest, AClickAppliesThePresetAndMovesTheMark) {
    ASSERT_EQ(panel->items().size(), 12u);
    editor->setCurrentPresetThemeId(std::nullopt);
    EXPECT_TRUE(selected().empty());
    const int before = static_cast<int>(editor->historyManager().undoStack().size());

    ThemePreviewItem* ocean = panel->items()[3];
    QTest::mouseClick(ocean, Qt::LeftButton);
    EXPECT_EQ(editor->currentPresetThemeId(), QStringLiteral("ocean"));
    EXPECT_EQ(editor->frameStyle(), FrameStyle::safari);
    EXPECT_EQ(editor->backdrop().gradientPreset, QStringLiteral("ocean"));
    EXPECT_EQ(selected(), std::vector<QString>{QStringLiteral("ocean")});

    // Editing the style leaves the mark; applying the same preset again is one more step.
    editor->setFrameStyle(FrameStyle::none);
    EXPECT_EQ(selected(), std::vector<QString>{QStringLiteral("ocean")});
    QTest::mouseClick(ocean, Qt::LeftButton);
    QTest::mouseClick(panel->items()[0], Qt::LeftButton);
    EXPECT_EQ(selected(), std::vector<QString>{QStringLiteral("clean")});
    EXPECT_EQ(static_cast<int>(editor->historyManager().undoStack().size()), before + 3);

    editor->setCurrentPresetThemeId(QStringLiteral("not-a-preset"));
    EXPECT_TRUE(selected().empty());
}

TEST_F(ThemePanelTest, TheStripFoldsTheListAwayAndBack) {
    EXPECT_EQ(panel->width(), 84);
    EXPECT_EQ(panel->toggle()->toolTip(), QStringLiteral("Collapse theme panel"));
    QTest::mouseClick(panel->toggle(), Qt::LeftButton);
    EXPECT_FALSE(panel->isExpanded());
    EXPECT_EQ(panel->width(), 12);
    EXPECT_EQ(panel->toggle()->toolTip(), QStringLiteral("Expand theme panel"));
    QTest::mouseClick(panel->toggle(), Qt::LeftButton);
    EXPECT_TRUE(panel->isExpanded());
    EXPECT_EQ(panel->width(), 84);

    // A narrow window folds it; a wide one again leaves it folded.
    panel->setAutoCollapse(true);
    EXPECT_FALSE(panel->isExpanded());
    panel->setAutoCollapse(false);
    EXPECT_FALSE(panel->isExpanded());
}

TEST_F(ThemePanelTest, TheScrollBarFollowsTheList) {
    panel->resize(84, 300);
    auto* indicator = panel->findChild<ScrollPositionIndicator*>();
    ASSERT_NE(indicator, nullptr);
    auto* scroll = panel->findChild<QScrollArea*>();
    nextTurn();
    EXPECT_GT(indicator->metrics().contentHeight, indicator->metrics().visibleHeight);
    scroll->verticalScrollBar()->setValue(40);
    EXPECT_EQ(indicator->metrics().scrollOffset, 40);
    EXPECT_EQ(indicator->geometry().right(), scroll->rect().right() - 1 - 1);
}

TEST_F(ThemePanelTest, AThumbnailDrawsTheScreenshotInThePresetsFrame) {
    // The "dark" preset: a near-black backdrop and a macOS-like frame whose red light shows.
    ThemePreviewItem* dark = panel->items()[1];
    const QImage image = dark->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    const int left = (dark->width() - ThemePreviewItem::thumbnailSize) / 2;
    EXPECT_LT(qGray(image.pixel(left + 3, 5)), 40); // the backdrop's corner
    bool lightFound = false;
    for (int y = 0; y < ThemePreviewItem::thumbnailSize && !lightFound; ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            lightFound = lightFound || (qRed(p) > 200 && qGreen(p) < 140 && qBlue(p) < 140);
        }
    }
    EXPECT_TRUE(lightFound);

    // Every thumbnail keeps its name and ring, framed or not ("sunset" has no frame).
    for (ThemePreviewItem* item : {panel->items()[1], panel->items()[2]}) {
        const QImage shot = item->grab().toImage().convertToFormat(QImage::Format_ARGB32);
        int ink = 0;
        for (int y = ThemePreviewItem::thumbnailSize + 4; y < shot.height(); ++y) {
            for (int x = 0; x < shot.width(); ++x) {
                ink += qGray(shot.pixel(x, y)) < 200 ? 1 : 0;
            }
        }
        EXPECT_GT(ink, 20) << item->theme().id.toStdString();
    }
}

} // namespace
} // namespace lumadex::test
