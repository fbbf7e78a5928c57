#pragma once

#include "platform/WindowListSourceProtocol.h"

#include <cstdint>
#include <memory>

namespace lumadex {

class X11Connection;

// Lists the windows of an X server. Under a window manager that keeps
// _NET_CLIENT_LIST_STACKING the list follows it (bounds widened by _NET_FRAME_EXTENTS);
// without one, the root window's children in stacking order. Windows whose _NET_WM_PID is this
// process are reported with the owner "Lumadex".
class X11WindowListSource : public WindowListSourceProtocol {
public:
    explicit X11WindowListSource(std::shared_ptr<X11Connection> connection);

    std::optional<std::vector<WindowListEntry>> onScreenWindows() override;

    // Whether a window manager that publishes the stacking list is running.
    bool hasWindowManagerList();

private:
    std::optional<std::vector<uint32_t>> stackingList();
    std::optional<WindowListEntry> managedEntry(uint32_t client);
    std::optional<WindowListEntry> unmanagedEntry(uint32_t topLevel);
    void describe(uint32_t client, WindowListEntry& entry);
    uint32_t findClient(uint32_t topLevel, int depth);

    std::shared_ptr<X11Connection> connection_;
};

} // namespace lumadex
