#pragma once

#include "settings/SettingsHostServices.h"

#include <QPointer>
#include <functional>

namespace lumadex {

class HotkeyManager;

// The settings window's reach into the running program: the hot-key manager (none until the
// launch has built it: then nothing is grabbed and nothing needs suspending), the updater and
// the relaunch after a language change.
class HotkeyManagerControl final : public HotkeyControlProtocol {
public:
    void setManager(HotkeyManager* manager) { manager_ = manager; }
    HotkeyManager* manager() const { return manager_; }

    void updateConfigs(const AppSettings& settings) override;
    void suspendHotkeys() override;
    void resumeHotkeys() override;

private:
    QPointer<HotkeyManager> manager_;
};

// The program's updater, which lives in the release-check module, reached on each use. Without
// the module (it could not be opened) nothing changes and no check can begin.
class ModuleUpdaterControl final : public UpdaterControlProtocol {
public:
    using Lookup = std::function<UpdaterControlProtocol*()>;
    explicit ModuleUpdaterControl(Lookup lookup) : lookup_(std::move(lookup)) {}

    void setAutomaticallyChecksForUpdates(bool enabled) override;
    bool canCheckForUpdates() const override;
    void checkForUpdates() override;

private:
    Lookup lookup_;
};

// Restarts the program: releases the hot keys (the new copy grabs them at its start), starts
// the program's own executable without a shell and, once it runs, quits this copy through the
// usual termination steps. When the new copy cannot start, the hot keys come back and this
// copy keeps running.
class ProgramRelauncher final : public ApplicationRelaunchProtocol {
public:
    using Start = std::function<bool(const QString& program)>;
    using Quit = std::function<void()>;

    // By default QProcess::startDetached and "Quit Lumadex".
    ProgramRelauncher(HotkeyControlProtocol& hotkeys, Start start = {}, Quit quit = {});

    std::expected<void, QString> relaunch() override;

private:
    HotkeyControlProtocol& hotkeys_;
    Start start_;
    Quit quit_;
};

} // namespace lumadex
