#pragma once

#include <QPointer>
#include <QWidget>

namespace lumadex {

class UpdateService;

// The "Update Required" window: floats above normal windows, has no close, minimise or
// maximise control and refuses to close, yet is not modal, so the tray menu, the hot keys and
// the other windows keep working while it is shown.
class ForceUpdateWindow : public QWidget {
    Q_OBJECT
public:
    explicit ForceUpdateWindow(QWidget* content);

protected:
    void closeEvent(QCloseEvent* event) override;
};

// Shows the forced-update window when the release check says this copy is too old, and keeps
// it until the process ends. Its button opens the download page, else starts the updater's own
// check.
class ForceUpdateWindowController : public QObject {
    Q_OBJECT
public:
    explicit ForceUpdateWindowController(UpdateService& service, QObject* parent = nullptr);
    ~ForceUpdateWindowController() override;

    // Builds a new window (a window shown before is released), centres it, brings it to the
    // front and activates it.
    void showForceUpdateWindow();
    // The button's action: open the download page, or when that fails start a user-initiated
    // update check. The window stays open either way.
    void performForceUpdate();

    ForceUpdateWindow* forceUpdateWindow() const { return window_; }

private:
    UpdateService& service_;
    QPointer<ForceUpdateWindow> window_;
};

} // namespace lumadex
