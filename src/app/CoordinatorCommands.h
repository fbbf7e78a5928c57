#pragma once

#include "capture/CaptureCoordinator.h"

#include <QCoreApplication>
#include <QPointer>
#include <functional>

namespace lumadex {

// Runs the command on a later turn of the GUI thread's event loop; the caller (a menu row, a
// hot-key callback) returns at once.
inline std::function<void()> task(std::function<void()> command) {
    return [command = std::move(command)] {
        QMetaObject::invokeMethod(QCoreApplication::instance(), command, Qt::QueuedConnection);
    };
}

// The command on the coordinator; nothing once the coordinator is gone.
inline std::function<void()> on(CaptureCoordinator& coordinator,
                                std::function<void(CaptureCoordinator&)> command) {
    return [target = QPointer(&coordinator), command = std::move(command)] {
        if (target) {
            command(*target);
        }
    };
}

} // namespace lumadex
