#pragma once

#include <QString>
#include <array>
#include <optional>
#include <string_view>

namespace lumadex {

// One row of the keyboard-shortcut cheat sheet.
struct ShortcutInfo {
    // The section of a row; the raw value is the section title, shown untranslated.
    enum class ShortcutCategory { tools, editing, selection, view };

    QString id;          // unique; a tool's row is "tool_" and the tool's raw value
    QString shortcut;    // the key or combination as shown
    QString description; // what it does, as shown
    ShortcutCategory category = ShortcutCategory::tools;

    bool operator==(const ShortcutInfo&) const = default;
};

inline constexpr std::array<ShortcutInfo::ShortcutCategory, 4> allShortcutCategories{
    ShortcutInfo::ShortcutCategory::tools, ShortcutInfo::ShortcutCategory::editing,
    ShortcutInfo::ShortcutCategory::selection, ShortcutInfo::ShortcutCategory::view};

// "Tools", "Editing", "Selection", "View".
std::string_view rawValue(ShortcutInfo::ShortcutCategory category);
std::optional<ShortcutInfo::ShortcutCategory> shortcutCategoryFromRawValue(std::string_view raw);

} // namespace lumadex
