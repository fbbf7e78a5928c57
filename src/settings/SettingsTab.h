#pragma once

#include <QString>
#include <array>
#include <optional>
#include <string_view>

namespace lumadex {

// The five panes of the settings window, in the tab bar's order.
enum class SettingsTab { general, screenshots, shortcuts, privacy, about };

inline constexpr std::array<SettingsTab, 5> allSettingsTabs{
    SettingsTab::general, SettingsTab::screenshots, SettingsTab::shortcuts, SettingsTab::privacy,
    SettingsTab::about};

std::string_view rawValue(SettingsTab tab);
std::optional<SettingsTab> settingsTabFromRawValue(std::string_view raw);
// The localized title under the tab's symbol.
QString title(SettingsTab tab);
// The symbol name of the tab's icon ("gear", "camera", ...).
QString symbolName(SettingsTab tab);

} // namespace lumadex
