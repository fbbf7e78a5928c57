#pragma once

#include "model/AppSettings.h"

namespace lumadex {

// The settings to store when a window that loaded `loaded` now holds `edited`: `stored` (a
// fresh read of the store) with every field the window changed taken from `edited`. Fields the
// window left alone keep what others stored meanwhile (the last translation target, say).
AppSettings mergeEditedFields(const AppSettings& loaded, const AppSettings& edited,
                              AppSettings stored);

} // namespace lumadex
