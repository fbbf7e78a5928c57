#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace lumadex {

// Opens the desktop's own settings where a user can see what may capture the screen: the
// privacy settings where the desktop has them, else its display settings.
class DesktopSettingsLauncher {
public:
    struct Command {
        QString program; // full path
        QStringList arguments;
    };

    // The first known settings program found on PATH, or nothing on a bare X session.
    static std::optional<Command> findPrivacySettings();

    // Starts the program detached. False when there is none or it does not start.
    static bool openPrivacySettings();
};

} // namespace lumadex
