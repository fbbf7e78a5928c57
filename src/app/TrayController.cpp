#include "app/TrayController.h"

#include "capture/CaptureCoordinator.h"
#include "model/AppSettingsServiceProtocol.h"
#include "platform/SymbolIcon.h"

#include <QCursor>
#include <QMenu>
#include <QPixmap>
#include <QSystemTrayIcon>

namespace lumadex {

TrayController::TrayController(CaptureCoordinator& coordinator,
                               AppSettingsServiceProtocol& settings, StatusMenuCommands commands,
                               QObject* parent)
    : QObject(parent), coordinator_(coordinator), settings_(settings),
      commands_(std::move(commands)) {}

TrayController::~TrayController() {
    disconnect(recordingSubscription_);
    delete menu_;
}

const QIcon& TrayController::idleStatusBarIcon() {
    if (idleIcon_.isNull()) {
        // Pre-rendered: the icon at start must not load the SVG module.
        idleIcon_ = prerenderedSymbolIcon(QStringLiteral("viewfinder"));
        if (idleIcon_.isNull()) {
            QPixmap empty(18, 18);
            empty.fill(Qt::transparent);
            idleIcon_ = QIcon(empty);
        }
    }
    return idleIcon_;
}

void TrayController::setupStatusItem() {
    trayIcon_ = new QSystemTrayIcon(this);
    trayIcon_->setIcon(idleStatusBarIcon());
    trayIcon_->setToolTip(tr("Lumadex"));
    // Shown first: the tray host embeds the icon while the menu is made, and no click can reach
    // the icon before this function returns.
    trayIcon_->show();
    menu_ = new QMenu();
    menu_->setObjectName(QStringLiteral("statusItem.menu"));
    // Rebuilt just before it opens, so it always shows the current state and hot keys.
    connect(menu_, &QMenu::aboutToShow, this, &TrayController::rebuildMenu);
    trayIcon_->setContextMenu(menu_);
    // A plain click opens the menu too, as the context click does.
    connect(trayIcon_, &QSystemTrayIcon::activated, this,
            [this](QSystemTrayIcon::ActivationReason reason) {
                if (reason == QSystemTrayIcon::Trigger && !menu_->isVisible()) {
                    menu_->popup(QCursor::pos());
                }
            });
    // Asked after the icon is on its way: the answer is only this note, and asking is a round
    // trip to the X server.
    if (!QSystemTrayIcon::isSystemTrayAvailable()) {
        std::fprintf(stderr, "[TrayController] No system tray is running yet; the icon appears "
                             "when one starts.\n");
    }
}

void TrayController::observeRecordingState() {
    disconnect(recordingSubscription_);
    QPointer<TrayController> self(this);
    const auto deliver = [self](bool isRecording) {
        if (self) {
            self->updateStatusIcon(isRecording);
        }
    };
    recordingSubscription_ = connect(&coordinator_, &CaptureCoordinator::isRecordingChanged, this,
                                     deliver, Qt::QueuedConnection);
    // The current value first, delivered the same way as every change.
    const bool current = coordinator_.isRecording();
    QMetaObject::invokeMethod(
        this, [deliver, current] { deliver(current); }, Qt::QueuedConnection);
}

void TrayController::updateStatusIcon(bool isRecording) {
    if (trayIcon_ == nullptr) {
        return;
    }
    if (isRecording) {
        // Drawn in its own colours: a white ring around a red dot.
        trayIcon_->setIcon(
            symbolIcon(QStringLiteral("record.circle"), {Qt::white, QColor(0xff, 0x3b, 0x30)}));
        trayIcon_->setToolTip(tr("Lumadex - Recording"));
    } else {
        trayIcon_->setIcon(idleStatusBarIcon());
        trayIcon_->setToolTip(tr("Lumadex"));
    }
}

void TrayController::rebuildMenu() {
    if (menu_ == nullptr) {
        return;
    }
    // Submenus are children of the menu, not owned by their actions: release them with it.
    for (QAction* action : menu_->actions()) {
        if (QMenu* submenu = action->menu()) {
            submenu->deleteLater();
        }
    }
    menu_->clear();
    const AppSettings settings = settings_.loadSettings();
    if (coordinator_.isRecording()) {
        buildRecordingMenu(*menu_, settings,
                           {coordinator_.recordingDuration(), coordinator_.isRecordingPaused()},
                           commands_);
    } else {
        buildIdleMenu(*menu_, settings, commands_);
    }
}

} // namespace lumadex
