#pragma once

#include <QObject>

namespace lumadex {

class CaptureCoordinator;
class PermissionManager;
class Platform;

// The program's one capture coordinator, built at launch with the real services: the snapshot
// provider and selection windows on the platform's grabber, window list and display layout,
// the permission manager's check and alert, the stored settings, the editor window coordinator
// and the pinned screenshots. The platform and the permission manager outlive it.
CaptureCoordinator* makeCaptureCoordinator(Platform& platform, PermissionManager& permissions,
                                           QObject* parent);

} // namespace lumadex
