#pragma once

#include <QString>
#include <array>
#include <optional>

namespace lumadex {

// The three pages of the backdrop's advanced effects.
enum class BackdropTab { overlay, effects, pattern };
inline constexpr std::array<BackdropTab, 3> allBackdropTabs{
    BackdropTab::overlay, BackdropTab::effects, BackdropTab::pattern};

// "Overlay", "Effects", "Pattern": also the titles' translation keys.
QString rawValue(BackdropTab tab);
// Exactly one of the three raw values (case-sensitive), else nothing.
std::optional<BackdropTab> backdropTabFromRawValue(const QString& raw);
QString symbolName(BackdropTab tab);
QString displayTitle(BackdropTab tab);

} // namespace lumadex
