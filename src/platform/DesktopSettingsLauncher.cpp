#include "platform/DesktopSettingsLauncher.h"

#include <QProcess>
#include <QStandardPaths>
#include <cstdio>

namespace lumadex {

std::optional<DesktopSettingsLauncher::Command> DesktopSettingsLauncher::findPrivacySettings() {
    // Fixed programs and arguments: nothing from outside reaches the command line.
    static const struct {
        const char* program;
        QStringList arguments;
    } candidates[] = {
        {"gnome-control-center", {QStringLiteral("privacy")}},
        {"systemsettings", {QStringLiteral("kcm_kscreen")}},
        {"xfce4-display-settings", {}},
        {"lxqt-config-monitor", {}},
        {"mate-display-properties", {}},
        {"cinnamon-settings", {QStringLiteral("privacy")}},
    };
    for (const auto& candidate : candidates) {
        const QString path = QStandardPaths::findExecutable(QString::fromLatin1(candidate.program));
        if (!path.isEmpty()) {
            return Command{path, candidate.arguments};
        }
    }
    return std::nullopt;
}

bool DesktopSettingsLauncher::openPrivacySettings() {
    const std::optional<Command> command = findPrivacySettings();
    if (!command) {
        return false;
    }
    if (!QProcess::startDetached(command->program, command->arguments)) {
        std::fprintf(stderr, "[DesktopSettingsLauncher] cannot start %s\n",
                     qPrintable(command->program));
        return false;
    }
    return true;
}

} // namespace lumadex
