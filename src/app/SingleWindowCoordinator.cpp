#include "app/SingleWindowCoordinator.h"

#include "app/EditorWindowCoordinator.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QVBoxLayout>

namespace lumadex {

SingleWindowCoordinator::SingleWindowCoordinator(WindowLook look, PolicySwitch policySwitch,
                                                 EditorOpenQuery isEditorOpen, QObject* parent)
    : QObject(parent), look_(std::move(look)), policySwitch_(std::move(policySwitch)),
      isEditorOpen_(std::move(isEditorOpen)) {
    if (!policySwitch_) {
        policySwitch_ = setActivationPolicy;
    }
    if (!isEditorOpen_) {
        isEditorOpen_ = [] { return EditorWindowCoordinator::shared().isEditorOpen(); };
    }
}

SingleWindowCoordinator::~SingleWindowCoordinator() {
    // The shared coordinators go with the application object, whose widget machinery is gone
    // by then: a window still open at exit is left to the ending process.
    if (window_ && QCoreApplication::instance() != nullptr) {
        window_->invalidate();
        delete window_.data();
    }
}

void SingleWindowCoordinator::showWindow() {
    if (window_) {
        // Already open: refresh and bring it forward; the activation policy stays.
        refreshOpenWindow();
        activate();
        return;
    }
    Qt::WindowFlags flags = Qt::Window;
    if (!look_.userResizable) {
        flags =
            Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
    }
    QPointer<SingleWindowCoordinator> self(this);
    auto* window = new CoordinatedWindow(
        [self] {
            if (self) {
                self->handleWindowClose();
            }
        },
        flags);
    window->setObjectName(look_.objectName);
    window->setAttribute(Qt::WA_DeleteOnClose, false);
    auto* layout = new QVBoxLayout(window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(makeRootView());
    window->setWindowTitle(windowTitle());
    window->setMinimumSize(look_.minimumSize);
    if (look_.maximumSize) {
        window->setMaximumSize(*look_.maximumSize);
    }
    window->resize(look_.size);
    if (!look_.userResizable) {
        // Equal minimum and maximum tell the window manager that the user cannot resize the
        // window (nor maximise it); the program alone changes its size, within the limits.
        window->setFixedSize(look_.size);
    }
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect frame(QPoint(0, 0), look_.size);
        frame.moveCenter(screen->availableGeometry().center());
        window->move(frame.topLeft());
    }
    window_ = window;
    policySwitch_(ActivationPolicy::regular);
    activate();
}

void SingleWindowCoordinator::activate() {
    window_->show();
    window_->raise();
    window_->activateWindow();
}

void SingleWindowCoordinator::handleWindowClose() {
    if (QPointer<CoordinatedWindow> window = window_) {
        window->invalidate();
        window_.clear();
        // The window may still be inside its close event: release it on a later turn.
        window->deleteLater();
    }
    releaseContent();
    if (!isEditorOpen_()) {
        policySwitch_(ActivationPolicy::accessory);
    }
}

} // namespace lumadex
