#include "render/AIEnhancementHost.h"

#include <QCoreApplication>

namespace lumadex {

QString message(EditorEnhanceError error) {
    switch (error) {
    case EditorEnhanceError::noScreenshot:
        // The export family's rendering failure, whose text the user already knows.
        return QCoreApplication::translate("ExportError", "Image rendering failed");
    case EditorEnhanceError::alreadyRunning:
        return QCoreApplication::translate("AIEnhancementHost",
                                           "An enhancement is already running");
    }
    return {};
}

QString message(const EnhanceImageError& error) {
    return std::visit([](auto value) { return message(value); }, error);
}

} // namespace lumadex
