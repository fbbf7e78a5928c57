#include "app/CoordinatedWindow.h"

#include <QCloseEvent>

namespace lumadex {

CoordinatedWindow::CoordinatedWindow(std::function<void()> onClose, Qt::WindowFlags flags)
    : QWidget(nullptr, flags), onClose_(std::move(onClose)) {}

bool CoordinatedWindow::reportClose() {
    if (isInvalidated_) {
        return false;
    }
    isInvalidated_ = true;
    auto onClose = std::move(onClose_);
    onClose_ = nullptr;
    if (onClose) {
        onClose();
    }
    return true;
}

void CoordinatedWindow::closeEvent(QCloseEvent* event) {
    reportClose();
    event->accept();
}

} // namespace lumadex
