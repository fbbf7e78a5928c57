#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <memory>

namespace lumadex {

class ScreenGrabberProtocol;

// Whether the program may capture the screen, kept current as a published value. On X11 the
// right to capture is the display answering a grab; there is no prompt to ask for it, so a
// request is one more check. Main thread only.
class PermissionManager : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool screenRecordingGranted READ screenRecordingGranted NOTIFY
                   screenRecordingGrantedChanged)
    Q_PROPERTY(bool isChecking READ isChecking NOTIFY isCheckingChanged)

public:
    using GrantCheck = std::function<bool()>;
    using SettingsOpener = std::function<bool()>;
    // Shows the alert and tells whether the user chose the first button.
    using AlertRunner = std::function<bool(const QString& title, const QString& text,
                                           const QString& openButton, const QString& laterButton)>;

    // The first check runs on a later turn of the event loop; every activation of the
    // application checks again.
    PermissionManager(GrantCheck check, SettingsOpener opener, AlertRunner alert,
                      QObject* parent = nullptr);

    // The program's manager: the right to capture is the grabber answering a grab; the alert is
    // a message box whose first button opens the desktop's privacy settings.
    static PermissionManager* create(std::shared_ptr<ScreenGrabberProtocol> grabber,
                                     QObject* parent);

    bool screenRecordingGranted() const { return screenRecordingGranted_; }
    bool isChecking() const { return isChecking_; }

    void checkPermission();
    bool hasScreenRecordingPermission() const;
    void requestPermission();
    void showPermissionAlert();
    void openScreenRecordingSettings();

    // The alert's text with every "Lumadex" replaced by the application's name.
    static QString alertText(const QString& applicationName);
    // The display name when there is one, else the application name, else "Lumadex".
    static QString applicationName(const QString& displayName, const QString& name);

signals:
    void screenRecordingGrantedChanged(bool granted);
    void isCheckingChanged(bool checking);

private:
    void setGranted(bool granted);
    void setChecking(bool checking);

    GrantCheck check_;
    SettingsOpener opener_;
    AlertRunner alert_;
    bool screenRecordingGranted_ = false;
    bool isChecking_ = false;
};

} // namespace lumadex
