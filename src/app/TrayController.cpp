#include "app/TrayController.h"

#include <QApplication>
#include <QIcon>
#include <QMenu>
#include <QSystemTrayIcon>

namespace lumadex {

TrayController::TrayController(QObject* parent)
    : QObject(parent), trayIcon_(new QSystemTrayIcon(this)), menu_(new QMenu()) {
    trayIcon_->setIcon(QIcon(QStringLiteral(":/icons/viewfinder.svg")));
    trayIcon_->setToolTip(QStringLiteral("Lumadex"));
    menu_->setObjectName(QStringLiteral("statusItem.menu"));
    // The menu is rebuilt each time it opens, so it always reflects the current state.
    connect(menu_, &QMenu::aboutToShow, this, &TrayController::rebuildMenu);
    rebuildMenu();
    trayIcon_->setContextMenu(menu_);
}

TrayController::~TrayController() {
    delete menu_;
}

void TrayController::show() {
    if (!QSystemTrayIcon::isSystemTrayAvailable()) {
        qWarning("[TrayController] No system tray is running yet; the icon appears when one "
                 "starts.");
    }
    trayIcon_->show();
}

void TrayController::rebuildMenu() {
    menu_->clear();
    QAction* quit = menu_->addAction(tr("Quit Lumadex"));
    quit->setObjectName(QStringLiteral("statusItem.quit"));
    connect(quit, &QAction::triggered, qApp, &QApplication::quit);
}

} // namespace lumadex
