#pragma once

#include "capture/WindowInfo.h"

#include <QPointF>
#include <QSet>
#include <QString>
#include <optional>
#include <vector>

namespace lumadex {

class WindowListSourceProtocol;
class DisplayLayoutProtocol;

// The owners whose windows never enter a window list: this program, the window server's own
// surfaces and the dock.
const QSet<QString>& excludedWindowOwners();

// The application windows on screen, front-most first, in points. Windows not larger than
// minimumSize in both directions, windows outside the normal layer, windows without a number or
// bounds, and windows of the excluded owners are left out.
std::vector<WindowInfo> windowList(WindowListSourceProtocol& source,
                                   const DisplayLayoutProtocol& layout,
                                   const QSet<QString>& excludingOwners, double minimumSize);

// The first window of the list whose bounds contain the point (minimum edges inside, maximum
// edges outside), so overlapping windows resolve to the front one.
std::optional<WindowInfo> windowAt(const QPointF& point, const std::vector<WindowInfo>& windows);

} // namespace lumadex
