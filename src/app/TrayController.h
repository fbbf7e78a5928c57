#pragma once

#include <QObject>

class QMenu;
class QSystemTrayIcon;

namespace lumadex {

// The status item in the system tray and its menu. For now the menu only quits; the capture
// commands join it as they are built.
class TrayController : public QObject {
    Q_OBJECT

public:
    explicit TrayController(QObject* parent = nullptr);
    ~TrayController() override;

    void show();
    QSystemTrayIcon* trayIcon() const { return trayIcon_; }

private:
    void rebuildMenu();

    QSystemTrayIcon* trayIcon_;
    QMenu* menu_;
};

} // namespace lumadex
