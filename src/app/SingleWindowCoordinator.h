#pragma once

#include "app/ActivationPolicy.h"
#include "app/CoordinatedWindow.h"

#include <QObject>
#include <QPointer>
#include <QSize>
#include <QString>
#include <QWidget>
#include <functional>
#include <optional>

namespace lumadex {

// Owns at most one window of one kind: showing builds window and root view anew when none is
// open, else brings the open one forward. Opening makes the program a regular application;
// the user's close releases everything and returns the program to the tray unless the editor
// is open. GUI thread only.
class SingleWindowCoordinator : public QObject {
    Q_OBJECT

public:
    using PolicySwitch = std::function<void(ActivationPolicy)>;
    using EditorOpenQuery = std::function<bool()>;

    struct WindowLook {
        QString objectName;
        QSize size;
        QSize minimumSize;
        std::optional<QSize> maximumSize;
        // Without a resize control the window keeps `size` fixed: the user cannot resize or
        // maximise it, and only the program may change it within the limits.
        bool userResizable = true;
    };

    // By default the real activation policy and the shared editor coordinator's state.
    SingleWindowCoordinator(WindowLook look, PolicySwitch policySwitch = {},
                            EditorOpenQuery isEditorOpen = {}, QObject* parent = nullptr);
    ~SingleWindowCoordinator() override;

    QWidget* window() const { return window_; }
    bool isOpen() const { return window_ != nullptr; }
    // The teardown after the user closed the window.
    void handleWindowClose();

protected:
    void showWindow();
    // The localized window title.
    virtual QString windowTitle() const = 0;
    // The window's content, built anew for every opening.
    virtual QWidget* makeRootView() = 0;
    // Runs before an open window is brought forward.
    virtual void refreshOpenWindow() {}
    // Runs after the window and its content are released.
    virtual void releaseContent() {}

private:
    void activate();

    WindowLook look_;
    PolicySwitch policySwitch_;
    EditorOpenQuery isEditorOpen_;
    QPointer<CoordinatedWindow> window_;
};

} // namespace lumadex
