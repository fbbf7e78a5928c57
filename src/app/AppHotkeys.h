#pragma once

namespace lumadex {

class CaptureCoordinator;
class HotkeyManager;

// Installs the five hot-key callbacks on the manager, in the order region, window, scrolling,
// history, recording, then registers the stored hot keys. Each callback queues its command on the
// GUI thread and returns at once; the capture commands go to the coordinator while it exists.
void setupHotkeys(HotkeyManager& manager, CaptureCoordinator& coordinator);

} // namespace lumadex
