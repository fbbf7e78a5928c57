#include "app/update/ForceUpdateWindow.h"

#include "app/update/ForceUpdateView.h"
#include "app/update/UpdateService.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QVBoxLayout>

namespace lumadex {

ForceUpdateWindow::ForceUpdateWindow(QWidget* content)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowStaysOnTopHint) {
    setObjectName(QStringLiteral("forceUpdate.window"));
    setWindowTitle(tr("Update Required"));
    setWindowModality(Qt::NonModal);
    setAttribute(Qt::WA_DeleteOnClose, false);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(content);
    setFixedSize(content->size());
}

void ForceUpdateWindow::closeEvent(QCloseEvent* event) {
    // No close control is offered; a close asked for by the window manager or a key is
    // refused as well, so the window stays until the program quits.
    event->ignore();
}

ForceUpdateWindowController::ForceUpdateWindowController(UpdateService& service, QObject* parent)
    : QObject(parent), service_(service) {}

ForceUpdateWindowController::~ForceUpdateWindowController() {
    delete window_.data();
}

void ForceUpdateWindowController::showForceUpdateWindow() {
    QPointer<ForceUpdateWindowController> self(this);
    auto* view = new ForceUpdateView([self] {
        if (self) {
            self->performForceUpdate();
        }
    });
    auto* window = new ForceUpdateWindow(view);
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect frame = window->frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        window->move(frame.topLeft());
    }
    delete window_.data();
    window_ = window;
    window->show();
    window->raise();
    window->activateWindow();
}

void ForceUpdateWindowController::performForceUpdate() {
    if (!service_.openDownloadPage()) {
        service_.updaterController().checkForUpdates();
    }
}

} // namespace lumadex
