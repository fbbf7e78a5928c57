#pragma once

#include <QRect>
#include <QString>
#include <cstdint>
#include <optional>

namespace lumadex {

// One window as the window system reports it. Every field may be missing: the consumer decides
// what an incomplete entry means.
struct WindowListEntry {
    std::optional<int64_t> windowNumber;
    std::optional<QRect> bounds; // pixels on the root window, frame included
    std::optional<QString> ownerName;
    std::optional<QString> windowName;
    std::optional<bool> isOnScreen;
    // 0 for normal application windows; docks, panels, menus, tooltips, notifications and
    // windows kept above or below the others have a layer of their own.
    std::optional<int> layer;
    std::optional<int64_t> processID;
};

// Layers given to windows that are not normal application windows.
namespace WindowLayer {
inline constexpr int normal = 0;
inline constexpr int below = -1;
inline constexpr int floating = 3;
inline constexpr int dock = 20;
inline constexpr int popup = 101;
} // namespace WindowLayer

} // namespace lumadex
