#include "capture/PermissionManager.h"

#include "capture/ModalAlert.h"

#include "platform/DesktopSettingsLauncher.h"
#include "platform/ScreenGrabberProtocol.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace lumadex {

PermissionManager::PermissionManager(GrantCheck check, SettingsOpener opener, AlertRunner alert,
                                     QObject* parent)
    : QObject(parent), check_(std::move(check)), opener_(std::move(opener)),
      alert_(std::move(alert)) {
    QMetaObject::invokeMethod(this, &PermissionManager::checkPermission, Qt::QueuedConnection);
    if (qGuiApp != nullptr) {
        connect(qGuiApp, &QGuiApplication::applicationStateChanged, this,
                [this](Qt::ApplicationState state) {
                    if (state == Qt::ApplicationActive) {
                        checkPermission();
                    }
                });
    }
}

PermissionManager* PermissionManager::create(std::shared_ptr<ScreenGrabberProtocol> grabber,
                                             QObject* parent) {
    GrantCheck check = [grabber = std::move(grabber)] {
        return grabber != nullptr && grabber->answersGrab();
    };
    AlertRunner alert = [](const QString& title, const QString& text, const QString& open,
                           const QString& later) {
        QMessageBox box(QMessageBox::Information, title, QString());
        box.setTextFormat(Qt::PlainText);
        box.setInformativeText(text);
        QPushButton* openButton = box.addButton(open, QMessageBox::AcceptRole);
        box.addButton(later, QMessageBox::RejectRole);
        box.setDefaultButton(openButton);
        fitAlertWidth(box);
        box.exec();
        return box.clickedButton() == openButton;
    };
    return new PermissionManager(std::move(check), &DesktopSettingsLauncher::openPrivacySettings,
                                 std::move(alert), parent);
}

void PermissionManager::setGranted(bool granted) {
    // Every check publishes, changed or not.
    screenRecordingGranted_ = granted;
    emit screenRecordingGrantedChanged(granted);
}

void PermissionManager::setChecking(bool checking) {
    isChecking_ = checking;
    emit isCheckingChanged(checking);
}

void PermissionManager::checkPermission() {
    setChecking(true);
    setGranted(hasScreenRecordingPermission());
    setChecking(false);
}

bool PermissionManager::hasScreenRecordingPermission() const {
    return check_ && check_();
}

void PermissionManager::requestPermission() {
    checkPermission();
    if (screenRecordingGranted_) {
        return;
    }
    // X11 has no permission prompt: asking is checking again.
    setGranted(hasScreenRecordingPermission());
}

QString PermissionManager::applicationName(const QString& displayName, const QString& name) {
    if (!displayName.isEmpty()) {
        return displayName;
    }
    if (!name.isEmpty()) {
        return name;
    }
    return QStringLiteral("Lumadex");
}

QString PermissionManager::alertText(const QString& applicationName) {
    QString text = tr("Lumadex requires screen recording permission to capture the screen.\n\n"
                      "Please go to System Settings → Privacy & Security → Screen Recording, find "
                      "Lumadex and enable the permission, then restart Lumadex.\n\n"
                      "If Lumadex already appears enabled, toggle it off and on again (or remove "
                      "it with “−” and let Lumadex re-add itself), then restart. After rebuilding "
                      "from Xcode the previous grant can become stale.");
    return text.replace(QStringLiteral("Lumadex"), applicationName);
}

void PermissionManager::showPermissionAlert() {
    const QString name = applicationName(QGuiApplication::applicationDisplayName(),
                                         QCoreApplication::applicationName());
    const bool open = alert_ && alert_(tr("Screen Recording Permission Required"), alertText(name),
                                       tr("Open System Settings"), tr("Later"));
    if (open) {
        openScreenRecordingSettings();
    }
}

void PermissionManager::openScreenRecordingSettings() {
    // Without a settings program on this desktop the button only closes the alert.
    if (opener_) {
        opener_();
    }
}

} // namespace lumadex
