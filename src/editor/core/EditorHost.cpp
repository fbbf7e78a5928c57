#include "editor/core/EditorHost.h"

#include <QCoreApplication>

namespace lumadex {

QString EditorHost::noScreenshotMessage() {
    return QCoreApplication::translate("EditorViewModel", "No screenshot loaded");
}

} // namespace lumadex
