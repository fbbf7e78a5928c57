#pragma once

#include "app/ApplicationMenu.h"
#include "app/StatusMenus.h"

namespace lumadex {

class CaptureCoordinator;

// The tray menus' commands as the running program performs them: each capture or window
// command is queued on the GUI thread and the menu action returns at once; the web-page URL
// dialog opens at once. Commands not built yet are left empty, so their items are disabled.
StatusMenuCommands statusMenuCommands(CaptureCoordinator& coordinator);
// Ends the program as "Quit Lumadex" does: the termination steps run, the exit code is 0.
void quitLumadex();

// The application menu's capture items on the program's capture coordinator.
ApplicationMenuCommands applicationMenuCommands(CaptureCoordinator& coordinator);

} // namespace lumadex
