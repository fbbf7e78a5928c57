#pragma once

#include <QUuid>
#include <array>
#include <optional>
#include <string_view>

namespace lumadex {

// Snapping guides and the multi-selection layout commands shared by the annotation editor and
// its views. None of these is stored.

enum class GuideOrientation {
    horizontal, // a line at y = position across the canvas
    vertical,   // a line at x = position down the canvas
};

// A guide line along an edge or the middle of the annotation it follows.
struct AlignmentGuide {
    // Which line of the source annotation's bounding rectangle: least, middle or greatest.
    enum class GuideType { leading, center, trailing };

    double position = 0; // canvas points
    GuideOrientation orientation = GuideOrientation::horizontal;
    QUuid sourceAnnotationId;
    GuideType guideType = GuideType::leading;

    bool operator==(const AlignmentGuide&) const = default;
};

std::string_view rawValue(AlignmentGuide::GuideType type);
std::optional<AlignmentGuide::GuideType> guideTypeFromRawValue(std::string_view raw);

// Lines up one edge or middle of two or more selected annotations.
enum class AlignmentType { left, centerH, right, top, centerV, bottom };
inline constexpr std::array<AlignmentType, 6> allAlignmentTypes{
    AlignmentType::left, AlignmentType::centerH, AlignmentType::right,
    AlignmentType::top,  AlignmentType::centerV, AlignmentType::bottom};
std::string_view rawValue(AlignmentType type);
std::optional<AlignmentType> alignmentTypeFromRawValue(std::string_view raw);

// Spaces three or more selected annotations evenly along one axis.
enum class DistributionType { horizontal, vertical };
inline constexpr std::array<DistributionType, 2> allDistributionTypes{DistributionType::horizontal,
                                                                      DistributionType::vertical};
std::string_view rawValue(DistributionType type);
std::optional<DistributionType> distributionTypeFromRawValue(std::string_view raw);

} // namespace lumadex
