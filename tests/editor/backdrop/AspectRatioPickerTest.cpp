// The aspect-ratio picker: its rules by tables (preview shapes, ratio texts, custom sizes) and
// the picker pressed as a user would, with a host binding that counts writes and callbacks.
#include "editor/backdrop/AspectRatioPicker.h"
#include "editor/backdrop/AspectRatioButton.h"
#include "editor/backdrop/AspectRatioRules.h"
#include "editor/backdrop/CustomSizeInputSection.h"
#include "editor/backdrop/DisclosureHeader.h"
#include "editor/backdrop/PresetRatiosSection.h"
#include "editor/backdrop/SocialMediaPresetsSection.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace lumadex::test {
namespace {

TEST(AspectRatioRulesTest, PreviewShapesOfThePresetsInARatioButtonsFrame) {
    const std::vector<QSizeF> expected{{32, 18},    {27, 27}, {36, 27},   {36, 36 / 1.618},
                                       {36, 20.25}, {36, 24}, {33.75, 27}};
    const std::vector<AspectRatio>& presets = AspectRatio::standardPresets();
    ASSERT_EQ(presets.size(), expected.size());
    for (std::size_t i = 0; i < presets.size(); ++i) {
        const QSizeF shape = aspectratio::previewShapeSize(presets[i].ratio, QSizeF(40, 30));
        EXPECT_DOUBLE_EQ(shape.width(), expected[i].width()) << presets[i].name.toStdString();
        EXPECT_DOUBLE_EQ(shape.height(), expected[i].height()) << presets[i].name.toStdString();
    }
    // A tall ratio is bounded by the height, then by the width when that is narrower.
    EXPECT_EQ(aspectratio::previewShapeSize(0.5625, QSizeF(40, 30)), QSizeF(27 * 0.5625, 27));
    EXPECT_EQ(aspectratio::previewShapeSize(0.5, QSizeF(10, 100)), QSizeF(9, 18));
}

TEST(AspectRatioRulesTest, CompactAndDescriptiveRatioTexts) {
    struct Case {
        double ratio;
        const char* compact;
        const char* described;
    };
    const Case cases[] = {
        {1.0, "1:1", "1:1 (Square)"},
        {0.8, "1:1.25", "1:1.25 (Portrait)"},
        {1.91, "1.91:1", "1.91:1 (Landscape)"},
        {16.0 / 9.0, "1.78:1", "1.78:1 (Landscape)"},
        {3.0, "3.00:1", "3.00:1 (Landscape)"},
        {0.5625, "1:1.78", "1:1.78 (Portrait)"},
        {100 / 100.5, "1:1.00", "1:1 (Square)"}, // the description allows 0.01 either way
        {1.009, "1.01:1", "1:1 (Square)"},
        {1.02, "1.02:1", "1.02:1 (Landscape)"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(aspectratio::ratioText(c.ratio).toStdString(), c.compact) << c.ratio;
        EXPECT_EQ(aspectratio::ratioDescription(c.ratio).toStdString(), c.described) << c.ratio;
    }
}

TEST(AspectRatioRulesTest, CustomSizesAreFinitePositiveDecimalNumbersOnly) {
    struct Case {
        const char* width;
        const char* height;
        std::optional<double> ratio;
    };
    const Case cases[] = {
        {"1920", "1080", 1920.0 / 1080.0},
        {"1e3", "1E3", 1.0},
        {"+12.5", ".5", 25.0},
        {"7.", "2", 3.5},
        {"0x10", "10", std::nullopt},
        {"1e400", "10", std::nullopt},
        {"inf", "10", std::nullopt},
        {"nan", "10", std::nullopt},
        {"12px", "10", std::nullopt},
        {"1920", "", std::nullopt},
        {" 1920", "10", std::nullopt},
        {"1920 ", "10", std::nullopt},
        {"1,5", "10", std::nullopt},
        {"0", "10", std::nullopt},
        {"-0", "10", std::nullopt},
        {"-5", "10", std::nullopt},
        {"1e", "10", std::nullopt},
        {".", "10", std::nullopt},
        {"1e300", "1e-300", std::nullopt}, // the ratio itself is infinite
    };
    for (const Case& c : cases) {
        const std::optional<AspectRatio> ratio =
            aspectratio::customRatio(QString::fromUtf8(c.width), QString::fromUtf8(c.height));
        ASSERT_EQ(ratio.has_value(), c.ratio.has_value()) << c.width << " / " << c.height;
        if (ratio) {
            EXPECT_EQ(ratio->name, QStringLiteral("Custom"));
            EXPECT_DOUBLE_EQ(*ratio->ratio, *c.ratio) << c.width << " / " << c.height;
        }
    }
}

TEST(AspectRatioRulesTest, PlatformSymbols) {
    EXPECT_EQ(aspectratio::platformIcon("Twitter"), "bird");
    EXPECT_EQ(aspectratio::platformIcon("Instagram"), "camera");
    EXPECT_EQ(aspectratio::platformIcon("LinkedIn"), "briefcase");
    EXPECT_EQ(aspectratio::platformIcon("linkedin"), "globe");
}

// A picker over a host value that counts the picker's writes and callbacks.
class AspectRatioPickerTest : public ::testing::Test {
protected:
    AspectRatio current;
    std::vector<AspectRatio> writes;
    std::vector<AspectRatio> reported;
    AspectRatioPicker picker{{[this] { return current; },
                              [this](const AspectRatio& r) {
                                  current = r;
                                  writes.push_back(r);
                              },
                              {}},
                             [this](const AspectRatio& r) { reported.push_back(r); }};

    void SetUp() override { picker.show(); }

    template <typename T> T* child(const QString& name) {
        T* found = picker.findChild<T*>(name);
        EXPECT_NE(found, nullptr) << name.toStdString();
        return found;
    }
    std::vector<QString> selectedPresets() {
        std::vector<QString> names;
        for (AspectRatioButton* b : picker.presetsSection()->buttons()) {
            if (b->isSelected()) {
                names.push_back(b->ratio().name);
            }
        }
        return names;
    }
    std::vector<QString> selectedSocialRows() {
        std::vector<QString> names;
        for (SocialMediaPlatformRow* platform : picker.socialSection()->platformRows()) {
            for (SocialMediaRatioRow* row : platform->rows()) {
                if (row->isSelected()) {
                    names.push_back(row->platform() + "." + row->ratio().name);
                }
            }
        }
        return names;
    }
};

TEST_F(AspectRatioPickerTest, PressingAPresetWritesOnceThenReportsOnce) {
    EXPECT_EQ(picker.width(), 280);
    EXPECT_EQ(selectedPresets(), std::vector<QString>{"Auto"});
    QTest::mouseClick(child<AspectRatioButton>("aspectRatio.preset.16:9"), Qt::LeftButton);
    const AspectRatio expected{"16:9", 16.0 / 9.0};
    EXPECT_EQ(writes, std::vector<AspectRatio>{expected});
    EXPECT_EQ(reported, std::vector<AspectRatio>{expected});
    EXPECT_EQ(selectedPresets(), std::vector<QString>{"16:9"});
    // The current preset pressed again is written and reported again.
    QTest::mouseClick(child<AspectRatioButton>("aspectRatio.preset.16:9"), Qt::LeftButton);
    EXPECT_EQ(writes.size(), 2u);
    EXPECT_EQ(reported.size(), 2u);
}

TEST_F(AspectRatioPickerTest, SelectionFollowsNamesOnly) {
    struct Case {
        AspectRatio hostValue;
        std::vector<QString> presets;
        std::vector<QString> socialRows;
    };
    const Case cases[] = {
        {{"1:1", 2.0}, {"1:1"}, {}},
        {{"Custom", 16.0 / 9.0}, {}, {}},
        {{"16:9", 16.0 / 9.0}, {"16:9"}, {}}, // not Tweet or Article, though of equal ratio
        {{"Post", 1.91}, {}, {"LinkedIn.Post", "Twitter.Post"}},
    };
    for (const Case& c : cases) {
        current = c.hostValue;
        picker.refresh();
        EXPECT_EQ(selectedPresets(), c.presets) << c.hostValue.name.toStdString();
        EXPECT_EQ(selectedSocialRows(), c.socialRows) << c.hostValue.name.toStdString();
    }
}

TEST_F(AspectRatioPickerTest, SocialPlatformsAreSortedCollapsedAndHandTheirEntryOn) {
    std::vector<QString> platforms;
    for (SocialMediaPlatformRow* row : picker.socialSection()->platformRows()) {
        platforms.push_back(row->objectName());
        EXPECT_FALSE(row->isExpanded());
    }
    EXPECT_EQ(platforms, (std::vector<QString>{"aspectRatio.platform.Instagram",
                                               "aspectRatio.platform.LinkedIn",
                                               "aspectRatio.platform.Twitter"}));
    auto* linkedIn = child<SocialMediaPlatformRow>("aspectRatio.platform.LinkedIn");
    auto* post = child<SocialMediaRatioRow>("aspectRatio.social.LinkedIn.Post");
    EXPECT_FALSE(post->isVisible());
    QTest::mouseClick(linkedIn->disclosure(), Qt::LeftButton);
    ASSERT_TRUE(post->isVisible());
    EXPECT_EQ(post->ratioText(), "1.91:1");
    QTest::mouseClick(post, Qt::LeftButton);
    EXPECT_EQ(reported, (std::vector<AspectRatio>{{"Post", 1.91}}));
    EXPECT_EQ(selectedSocialRows(), (std::vector<QString>{"LinkedIn.Post", "Twitter.Post"}));
    EXPECT_TRUE(linkedIn->isExpanded()); // a choice keeps the rows open
}

TEST_F(AspectRatioPickerTest, ACustomSizeIsSetOnlyWhenBothTextsAreValid) {
    CustomSizeInputSection* section = picker.customSection();
    EXPECT_FALSE(section->fields()->isVisible());
    QTest::mouseClick(section->header(), Qt::LeftButton);
    ASSERT_TRUE(section->fields()->isVisible());
    EXPECT_EQ(section->header()->chevron(), "chevron.up");
    QLineEdit* width = section->fields()->widthField();
    QLineEdit* height = section->fields()->heightField();
    QPushButton* set = section->fields()->setButton();

    QTest::keyClicks(width, "1920");
    EXPECT_FALSE(set->isEnabled()); // the height is still empty
    EXPECT_FALSE(section->fields()->ratioLine()->isVisible());
    QTest::keyClicks(height, "1080");
    ASSERT_TRUE(set->isEnabled());
    EXPECT_EQ(section->fields()->ratioLine()->text(), "Ratio: 1.78:1 (Landscape)");
    QTest::mouseClick(set, Qt::LeftButton);
    QTest::mouseClick(set, Qt::LeftButton);
    const AspectRatio custom{"Custom", 1920.0 / 1080.0};
    EXPECT_EQ(writes, (std::vector<AspectRatio>{custom, custom}));
    EXPECT_EQ(reported, (std::vector<AspectRatio>{custom, custom}));
    EXPECT_EQ(width->text(), "1920"); // "Set" keeps the texts and the fields open
    EXPECT_TRUE(section->fields()->isVisible());

    // An invalid height disables "Set"; applying anyway changes nothing.
    height->clear();
    QTest::keyClicks(height, "0x10");
    EXPECT_FALSE(set->isEnabled());
    picker.applyCustomSize();
    EXPECT_EQ(writes.size(), 2u);
    EXPECT_EQ(reported.size(), 2u);

    // Closing keeps the texts for the next opening.
    QTest::mouseClick(section->header(), Qt::LeftButton);
    EXPECT_FALSE(section->fields()->isVisible());
    QTest::mouseClick(section->header(), Qt::LeftButton);
    EXPECT_EQ(width->text(), "1920");
    EXPECT_EQ(height->text(), "0x10");
}

} // namespace
} // namespace lumadex::test
