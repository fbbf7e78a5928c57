#pragma once

#include "app/StatusMenus.h"

#include <QIcon>
#include <QObject>
#include <QPointer>

class QMenu;
class QSystemTrayIcon;

namespace lumadex {

class AppSettingsServiceProtocol;
class CaptureCoordinator;

// The status item in the system tray: a viewfinder icon that turns into a record symbol while a
// recording runs, and a menu rebuilt each time it opens: the idle menu, or the recording menu
// while recording. The shortcuts shown are the stored hot keys, read at every opening.
class TrayController : public QObject {
    Q_OBJECT

public:
    TrayController(CaptureCoordinator& coordinator, AppSettingsServiceProtocol& settings,
                   StatusMenuCommands commands, QObject* parent = nullptr);
    ~TrayController() override;

    // Creates the tray icon with the idle icon and the (empty) menu, and shows it.
    void setupStatusItem();
    // The icon follows the coordinator's recording state from now on, starting with its
    // current value; each value arrives on a later turn of the event loop.
    void observeRecordingState();
    void updateStatusIcon(bool isRecording);
    // Empties the menu and fills it with the idle or the recording menu.
    void rebuildMenu();

    QSystemTrayIcon* trayIcon() const { return trayIcon_; }
    QMenu* menu() const { return menu_; }
    // The icon shown while not recording, made on first use and then kept.
    const QIcon& idleStatusBarIcon();

private:
    CaptureCoordinator& coordinator_;
    AppSettingsServiceProtocol& settings_;
    StatusMenuCommands commands_;
    QSystemTrayIcon* trayIcon_ = nullptr;
    QMenu* menu_ = nullptr;
    QIcon idleIcon_;
    QMetaObject::Connection recordingSubscription_;
};

} // namespace lumadex
