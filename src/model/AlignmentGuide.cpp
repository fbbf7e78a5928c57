#include "model/AlignmentGuide.h"

#include "model/EnumTable.h"
#include "model/ShortcutInfo.h"

namespace lumadex {

namespace {

using detail::EnumCase;
using GuideType = AlignmentGuide::GuideType;
using ShortcutCategory = ShortcutInfo::ShortcutCategory;

constexpr EnumCase<GuideType> guideTypeTable[] = {
    {GuideType::leading, "leading", nullptr},
    {GuideType::center, "center", nullptr},
    {GuideType::trailing, "trailing", nullptr},
};

constexpr EnumCase<AlignmentType> alignmentTypeTable[] = {
    {AlignmentType::left, "left", nullptr},       {AlignmentType::centerH, "centerH", nullptr},
    {AlignmentType::right, "right", nullptr},     {AlignmentType::top, "top", nullptr},
    {AlignmentType::centerV, "centerV", nullptr}, {AlignmentType::bottom, "bottom", nullptr},
};

constexpr EnumCase<DistributionType> distributionTypeTable[] = {
    {DistributionType::horizontal, "horizontal", nullptr},
    {DistributionType::vertical, "vertical", nullptr},
};

constexpr EnumCase<ShortcutCategory> shortcutCategoryTable[] = {
    {ShortcutCategory::tools, "Tools", nullptr},
    {ShortcutCategory::editing, "Editing", nullptr},
    {ShortcutCategory::selection, "Selection", nullptr},
    {ShortcutCategory::view, "View", nullptr},
};

} // namespace

std::string_view rawValue(GuideType type) {
    return detail::rawValueIn<GuideType>(guideTypeTable, type);
}
std::optional<GuideType> guideTypeFromRawValue(std::string_view raw) {
    return detail::parseRawValueIn<GuideType>(guideTypeTable, raw);
}

std::string_view rawValue(AlignmentType type) {
    return detail::rawValueIn<AlignmentType>(alignmentTypeTable, type);
}
std::optional<AlignmentType> alignmentTypeFromRawValue(std::string_view raw) {
    return detail::parseRawValueIn<AlignmentType>(alignmentTypeTable, raw);
}

std::string_view rawValue(DistributionType type) {
    return detail::rawValueIn<DistributionType>(distributionTypeTable, type);
}
std::optional<DistributionType> distributionTypeFromRawValue(std::string_view raw) {
    return detail::parseRawValueIn<DistributionType>(distributionTypeTable, raw);
}

std::string_view rawValue(ShortcutCategory category) {
    return detail::rawValueIn<ShortcutCategory>(shortcutCategoryTable, category);
}
std::optional<ShortcutCategory> shortcutCategoryFromRawValue(std::string_view raw) {
    return detail::parseRawValueIn<ShortcutCategory>(shortcutCategoryTable, raw);
}

} // namespace lumadex
