#pragma once

namespace lumadex {

class CaptureCoordinator;

// The program's one capture coordinator, built on first use with the real services: the X11
// snapshot provider and selection windows, the stored settings, the editor window coordinator
// and the pinned screenshots.
CaptureCoordinator& sharedCaptureCoordinator();

} // namespace lumadex
