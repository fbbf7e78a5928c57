#include "editor/core/ScreenshotHistoryServiceProtocol.h"

namespace lumadex {

QString message(const ScreenshotHistoryError& error) {
    return error.reason;
}

QString fileName(HistoryImageFile file) {
    switch (file) {
    case HistoryImageFile::original:
        return QStringLiteral("original.png");
    case HistoryImageFile::rendered:
        return QStringLiteral("rendered.png");
    case HistoryImageFile::thumbnail:
        return QStringLiteral("thumbnail.png");
    }
    return {};
}

} // namespace lumadex
