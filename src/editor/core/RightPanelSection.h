#pragma once

#include <QString>
#include <array>
#include <optional>
#include <string_view>

namespace lumadex {

// The sections of the editor's right-hand panel, in the panel's order.
enum class RightPanelSection { backdrop, frame, mockup, colors, watermark };

inline constexpr std::array<RightPanelSection, 5> allRightPanelSections{
    RightPanelSection::backdrop, RightPanelSection::frame, RightPanelSection::mockup,
    RightPanelSection::colors, RightPanelSection::watermark};

// "backdrop", "frame", "mockup", "colors", "watermark".
std::string_view rawValue(RightPanelSection section);
std::optional<RightPanelSection> rightPanelSectionFromRawValue(std::string_view raw);
// The translated title: "Backdrop", "Frame", "Mockup", "Colors", "Watermark".
QString title(RightPanelSection section);

} // namespace lumadex
