#pragma once

namespace lumadex {

// The look the interface and the window chrome are drawn in.
enum class ColorScheme { light, dark };

} // namespace lumadex
