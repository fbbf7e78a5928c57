#pragma once

#include "model/AppSettings.h"

#include <QString>
#include <array>

namespace lumadex {

// The five global hot keys in their fixed order (0 region, 1 window, 2 scrolling, 3 history,
// 4 recording): the order of the Shortcuts pane, the conflict test and the restore operation.
struct HotkeyAction {
    HotkeyConfig AppSettings::*field;
    const char* name; // untranslated; see hotkeyActionName
};

inline constexpr std::size_t hotkeyActionCount = 5;
extern const std::array<HotkeyAction, hotkeyActionCount> hotkeyActions;

// The localized name used in the pane and in conflict messages ("Window Capture").
QString hotkeyActionName(std::size_t index);

} // namespace lumadex
