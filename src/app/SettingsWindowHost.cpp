#include "app/SettingsWindowHost.h"

#include "app/HotkeyManager.h"
#include "app/MenuActions.h"

#include <QCoreApplication>
#include <QProcess>

namespace lumadex {

void HotkeyManagerControl::updateConfigs(const AppSettings& settings) {
    if (manager_) {
        manager_->updateConfigs(settings);
    }
}

void HotkeyManagerControl::suspendHotkeys() {
    if (manager_) {
        manager_->unregisterHotkeys();
    }
}

void HotkeyManagerControl::resumeHotkeys() {
    if (manager_) {
        manager_->resumeHotkeys();
    }
}

void ModuleUpdaterControl::setAutomaticallyChecksForUpdates(bool enabled) {
    if (UpdaterControlProtocol* updater = lookup_()) {
        updater->setAutomaticallyChecksForUpdates(enabled);
    }
}

bool ModuleUpdaterControl::canCheckForUpdates() const {
    const UpdaterControlProtocol* updater = lookup_();
    return updater != nullptr && updater->canCheckForUpdates();
}

void ModuleUpdaterControl::checkForUpdates() {
    if (UpdaterControlProtocol* updater = lookup_()) {
        updater->checkForUpdates();
    }
}

ProgramRelauncher::ProgramRelauncher(HotkeyControlProtocol& hotkeys, Start start, Quit quit)
    : hotkeys_(hotkeys), start_(std::move(start)), quit_(std::move(quit)) {
    if (!start_) {
        start_ = [](const QString& program) { return QProcess::startDetached(program, {}); };
    }
    if (!quit_) {
        quit_ = quitLumadex;
    }
}

std::expected<void, QString> ProgramRelauncher::relaunch() {
    const QString program = QCoreApplication::applicationFilePath();
    // The new copy grabs the hot keys as it starts: this one lets them go first.
    hotkeys_.suspendHotkeys();
    if (program.isEmpty() || !start_(program)) {
        hotkeys_.resumeHotkeys();
        return std::unexpected(QCoreApplication::translate("ProgramRelauncher",
                                                           "Lumadex could not be started again "
                                                           "from %1.")
                                   .arg(program));
    }
    quit_();
    return {};
}

} // namespace lumadex
