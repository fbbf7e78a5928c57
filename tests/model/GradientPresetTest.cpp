#include "model/GradientPreset.h"

#include "TestJson.h"

#include <set>

namespace lumadex {
namespace {

TEST(GradientPresetTest, BuiltInTable) {
    const auto& presets = GradientPreset::allPresets();
    ASSERT_EQ(presets.size(), 24u);
    EXPECT_EQ(presets.front().id, QStringLiteral("sunset"));
    std::set<QString> ids;
    for (const GradientPreset& preset : presets) {
        ids.insert(preset.id);
        ASSERT_EQ(preset.colors.size(), 2u);
        EXPECT_EQ(preset.colors[0].alpha, 1);
    }
    EXPECT_EQ(ids.size(), 24u);
    EXPECT_EQ(GradientPreset::preset(QStringLiteral("deepSea"))->name, QStringLiteral("Deep Sea"));
    const GradientPreset& fire = *GradientPreset::preset(QStringLiteral("fire"));
    EXPECT_EQ(fire.startPoint, (CodableUnitPoint{0.5, 1}));
    EXPECT_EQ(fire.endPoint, (CodableUnitPoint{0.5, 0}));
    const GradientPreset& cream = *GradientPreset::preset(QStringLiteral("cream"));
    EXPECT_EQ(cream.colors[0], (CodableColor{1, 0.98, 0.94, 1}));
    EXPECT_EQ(cream.colors[1], (CodableColor{0.95, 0.9, 0.85, 1}));
    EXPECT_EQ(GradientPreset::preset(QStringLiteral("nope")), nullptr);
}

TEST(GradientPresetTest, GroupsCoverEveryPresetOnce) {
    const auto& groups = GradientGroup::allGroups();
    ASSERT_EQ(groups.size(), 5u);
    const std::size_t sizes[] = {5, 5, 5, 5, 4};
    std::vector<GradientPreset> all;
    for (std::size_t i = 0; i < groups.size(); ++i) {
        EXPECT_EQ(groups[i].presets.size(), sizes[i]);
        all.insert(all.end(), groups[i].presets.begin(), groups[i].presets.end());
    }
    EXPECT_EQ(all, GradientPreset::allPresets());
    EXPECT_EQ(groups[4].id, QStringLiteral("neutral"));
    EXPECT_EQ(groups[1].presets[4].id, QStringLiteral("deepSea"));
}

TEST(GradientPresetTest, RandomPresetNeverRepeatsTheGivenOne) {
    std::set<QString> seen;
    for (int i = 0; i < 2000; ++i) {
        const GradientPreset& preset = GradientPreset::randomPreset(QStringLiteral("sunset"));
        ASSERT_NE(preset.id, QStringLiteral("sunset"));
        seen.insert(preset.id);
    }
    EXPECT_EQ(seen.size(), 23u);
    bool sawSunset = false;
    for (int i = 0; i < 2000 && !sawSunset; ++i) {
        sawSunset = GradientPreset::randomPreset(std::nullopt).id == QStringLiteral("sunset");
    }
    EXPECT_TRUE(sawSunset);
}

TEST(GradientPresetTest, NeonRunsLeftToRight) {
    const QLinearGradient gradient =
        GradientPreset::preset(QStringLiteral("neon"))->linearGradient(QRectF(0, 0, 200, 100));
    EXPECT_EQ(gradient.start(), QPointF(0, 50));
    EXPECT_EQ(gradient.finalStop(), QPointF(200, 50));
    ASSERT_EQ(gradient.stops().size(), 2);
    EXPECT_EQ(gradient.stops()[0].second, QColor::fromRgbF(1, 0, 0.5f, 1));
    EXPECT_EQ(gradient.stops()[1].first, 1.0);
}

TEST(GradientPresetTest, CodingIsStrict) {
    for (const GradientPreset& preset : GradientPreset::allPresets()) {
        test::expectRoundTrip(preset);
    }
    test::expectRoundTrip(GradientGroup::allGroups()[0]);
    test::expectFailures<GradientPreset>({
        {R"({"id":"a","name":"A","colors":[],"startPoint":{"x":0,"y":0}})",
         DecodeErrorKind::keyNotFound},
        {R"({"id":"a","name":"A","colors":{},"startPoint":{"x":0,"y":0},"endPoint":{"x":1,"y":1}})",
         DecodeErrorKind::typeMismatch},
        {R"({"id":"a","name":"A","colors":[],"startPoint":{"x":0},"endPoint":{"x":1,"y":1}})",
         DecodeErrorKind::keyNotFound},
    });
}

} // namespace
} // namespace lumadex
