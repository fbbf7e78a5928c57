#include "editor/window/EditorDropRules.h"

#include <QFileInfo>
#include <algorithm>
#include <filesystem>
#include <system_error>

namespace lumadex {

bool hasAcceptedImageExtension(const QString& fileName) {
    const QString extension = QFileInfo(fileName).suffix().toLower();
    return std::ranges::any_of(acceptedImageExtensions, [&](const char* accepted) {
        return extension == QLatin1String(accepted);
    });
}

std::optional<QString> acceptedDropPath(const QUrl& url) {
    if (!url.isLocalFile()) {
        return std::nullopt;
    }
    const QString path = url.toLocalFile();
    if (!hasAcceptedImageExtension(path)) {
        return std::nullopt;
    }
    // is_regular_file follows links; the resolved path is what the decoder opens.
    std::error_code error;
    const std::filesystem::path target =
        std::filesystem::canonical(std::filesystem::path(path.toStdString()), error);
    if (error || !std::filesystem::is_regular_file(target, error) || error) {
        return std::nullopt;
    }
    return QString::fromStdString(target.string());
}

QStringList acceptedDropPaths(const QList<QUrl>& urls) {
    QStringList paths;
    for (const QUrl& url : urls) {
        if (std::optional<QString> path = acceptedDropPath(url)) {
            paths.append(*path);
        }
    }
    return paths;
}

} // namespace lumadex
