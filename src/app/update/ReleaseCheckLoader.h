#pragma once

#include "app/update/ReleaseCheck.h"
#include "platform/ProgramModule.h"

namespace lumadex {

// The program's side of the release check: opens the release-check module on first use and
// keeps what it built until the process ends. Only the program links this file, so the one
// loader, like the user defaults it reads the release site from, exists once per process.
class ReleaseCheckLoader {
public:
    // The loader of the process, over the stored release site and the program's own folder.
    static ReleaseCheckLoader& shared();

    // The module in `folder` (by default the program's own).
    explicit ReleaseCheckLoader(ReleaseCheckHost host, const QString& folder = {});

    // At start: when a release site is set, opens the module and launches the check. Without a
    // site no request would ever be made, so the module (and the network stack with it) stays
    // closed until something asks for the updater. The launched check, or null.
    ReleaseCheck* launchIfReleaseSiteIsSet(bool automaticallyChecksForUpdates);

    // The launched release check: the first call opens the module and launches the check with
    // the automatic-check setting given; later calls return the same. Null when the module
    // cannot be opened or built: that is said once on stderr, and the program runs without a
    // release check, as it does when a check fails.
    ReleaseCheck* releaseCheck(bool automaticallyChecksForUpdates);

private:
    ReleaseCheckHost host_;
    ProgramModule module_;
    ReleaseCheck* check_ = nullptr; // never deleted: it lives as long as the module's code
    bool tried_ = false;
};

} // namespace lumadex
