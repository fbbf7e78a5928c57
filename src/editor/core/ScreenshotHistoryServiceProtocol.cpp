#include "editor/core/ScreenshotHistoryServiceProtocol.h"

#include <QCoreApplication>

namespace lumadex {

QString message(ScreenshotHistoryError error) {
    switch (error) {
    case ScreenshotHistoryError::storeUnavailable:
        return QCoreApplication::translate("ScreenshotHistoryService",
                                           "The screenshot history cannot be written");
    }
    return {};
}

} // namespace lumadex
