#include "recording/RecordingsFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace lumadex {

namespace {

// Empty when the folder exists (or was made) as a private directory of this user.
QString checkFolder(const QString& path) {
    const QByteArray native = QFile::encodeName(path);
    if (mkdir(native.constData(), 0700) != 0 && errno != EEXIST) {
        return QString::fromLocal8Bit(std::strerror(errno));
    }
    struct stat info {};
    if (lstat(native.constData(), &info) != 0) {
        return QString::fromLocal8Bit(std::strerror(errno));
    }
    if (S_ISLNK(info.st_mode) || !S_ISDIR(info.st_mode)) {
        return QCoreApplication::translate("ScreenRecordingService", "not a directory");
    }
    if (info.st_uid != geteuid()) {
        return QCoreApplication::translate("ScreenRecordingService", "owned by another user");
    }
    return {};
}

} // namespace

std::expected<QString, QString> prepareRecordingsFolder(const QString& temporaryDirectory) {
    const QDir temporary(temporaryDirectory);
    QString reason;
    for (const QString& name : {QStringLiteral("LumadexRecordings"),
                                QStringLiteral("LumadexRecordings-%1").arg(geteuid())}) {
        const QString path = temporary.filePath(name);
        const QString problem = checkFolder(path);
        if (problem.isEmpty()) {
            return path;
        }
        reason = path + QStringLiteral(": ") + problem;
    }
    return std::unexpected(reason);
}

} // namespace lumadex
