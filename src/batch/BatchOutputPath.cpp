#include "batch/BatchOutputPath.h"

#include <QDir>
#include <QFileInfo>

namespace lumadex {

bool isInsideDirectory(const QString& output, const QString& folder) {
    QString base = QDir::cleanPath(folder);
    if (!base.endsWith(u'/')) {
        base += u'/';
    }
    return QDir::cleanPath(output).startsWith(base);
}

std::optional<BatchProcessorError> refusedOutputPath(const QString& output,
                                                     const QString& canonicalFolder,
                                                     const QStringList& canonicalSources) {
    const QFileInfo info(output);
    // An existing file (or link) is written where it resolves to; a new one where its folder
    // resolves to.
    QString resolved = info.canonicalFilePath();
    if (resolved.isEmpty()) {
        const QString parent = QFileInfo(info.absolutePath()).canonicalFilePath();
        resolved = parent.isEmpty() ? QString() : parent + u'/' + info.fileName();
    }
    if (resolved.isEmpty() || canonicalFolder.isEmpty() ||
        !isInsideDirectory(resolved, canonicalFolder) || canonicalSources.contains(resolved)) {
        return BatchProcessorError::invalidOutputPath(output);
    }
    return std::nullopt;
}

} // namespace lumadex
