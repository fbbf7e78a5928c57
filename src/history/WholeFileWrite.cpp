#include "history/WholeFileWrite.h"

#include <QSaveFile>

namespace lumadex {

std::expected<void, QString> writeWholeFile(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        return std::unexpected(file.errorString());
    }
    qsizetype written = 0;
    while (written < bytes.size()) {
        // After a short write the next one reports the reason ("File too large").
        const qint64 count = file.write(bytes.constData() + written, bytes.size() - written);
        if (count <= 0) {
            const QString reason = file.errorString();
            file.cancelWriting();
            return std::unexpected(reason);
        }
        written += qsizetype(count);
    }
    if (!file.commit()) {
        return std::unexpected(file.errorString());
    }
    return {};
}

} // namespace lumadex
