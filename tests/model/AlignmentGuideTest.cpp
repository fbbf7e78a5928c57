#include "model/AlignmentGuide.h"
#include "model/ShortcutInfo.h"

#include <gtest/gtest.h>

namespace lumadex {
namespace {

TEST(AlignmentGuideTest, GuidesCompareEveryField) {
    const QUuid source = QUuid::createUuid();
    const AlignmentGuide leading{40, GuideOrientation::vertical, source,
                                 AlignmentGuide::GuideType::leading};
    AlignmentGuide trailing = leading;
    trailing.guideType = AlignmentGuide::GuideType::trailing;
    EXPECT_NE(leading, trailing);
    EXPECT_EQ(leading, (AlignmentGuide{40, GuideOrientation::vertical, source,
                                       AlignmentGuide::GuideType::leading}));
    EXPECT_EQ(guideTypeFromRawValue("center"), AlignmentGuide::GuideType::center);
}

TEST(AlignmentGuideTest, RawValuesMatchExactly) {
    EXPECT_EQ(alignmentTypeFromRawValue("centerH"), AlignmentType::centerH);
    EXPECT_EQ(alignmentTypeFromRawValue("centerh"), std::nullopt);
    EXPECT_EQ(rawValue(allAlignmentTypes.back()), "bottom");
    EXPECT_EQ(distributionTypeFromRawValue("vertical"), DistributionType::vertical);
    EXPECT_EQ(shortcutCategoryFromRawValue("Tools"), ShortcutInfo::ShortcutCategory::tools);
    EXPECT_EQ(shortcutCategoryFromRawValue("tools"), std::nullopt);
    EXPECT_EQ(rawValue(ShortcutInfo::ShortcutCategory::selection), "Selection");
}

} // namespace
} // namespace lumadex
