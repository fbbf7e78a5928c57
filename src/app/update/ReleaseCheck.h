#pragma once

#include <QString>
#include <functional>

namespace lumadex {

class UpdaterControlProtocol;

// The release check, the updater and the "Update Required" window live in a module of their
// own (lumadex-release-check.so), which alone links Qt Network: the program opens it once its
// tray icon shows. This header is all the program and the module share.
//
// The module links none of the program's libraries that hold process-wide objects (the user
// defaults, the platform): a second copy of one inside the module would be a second, separate
// store. What it needs of them arrives here, from the program's own copy.
struct ReleaseCheckHost {
    // The stored "com.lumadex.releaseSite" setting, read on each use.
    std::function<QString()> releaseSite;
};

// What the module builds: one per process, kept until the process ends.
class ReleaseCheck {
public:
    virtual ~ReleaseCheck() = default;

    // Starts the updater, with automatic checks as the settings say, and asks the release site
    // once whether this copy may still run; shows "Update Required" when it may not.
    virtual void launch(bool automaticallyChecksForUpdates) = 0;
    // The updater, for the About pane.
    virtual UpdaterControlProtocol& updater() = 0;
};

inline constexpr auto kReleaseCheckModuleFile = "lumadex-release-check.so";
inline constexpr auto kReleaseCheckFactorySymbol = "lumadexCreateReleaseCheck";
// The module's one factory function; null when the check could not be built.
using ReleaseCheckFactory = ReleaseCheck* (*)(const ReleaseCheckHost& host);

} // namespace lumadex
