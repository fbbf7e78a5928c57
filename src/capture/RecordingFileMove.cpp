#include "capture/RecordingFileMove.h"

#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace lumadex {

namespace {

QString tr(const char* text) {
    return QCoreApplication::translate("RecordingFileMove", text);
}

// Copies through a temporary file in the destination's folder, renamed over it when complete.
std::expected<void, QString> copyReplacing(const QString& source, const QString& destination) {
    QFile input(source);
    if (!input.open(QIODevice::ReadOnly)) {
        return std::unexpected(input.errorString());
    }
    QSaveFile output(destination);
    if (!output.open(QIODevice::WriteOnly)) {
        return std::unexpected(output.errorString());
    }
    constexpr qint64 chunkSize = 1 << 20;
    while (!input.atEnd()) {
        const QByteArray chunk = input.read(chunkSize);
        if (chunk.isEmpty() && input.error() != QFileDevice::NoError) {
            return std::unexpected(input.errorString());
        }
        if (output.write(chunk) != chunk.size()) {
            return std::unexpected(output.errorString());
        }
    }
    if (!output.commit()) {
        return std::unexpected(output.errorString());
    }
    return {};
}

} // namespace

std::expected<void, QString> moveRecordingFile(const QString& source, const QString& destination) {
    if (source.isEmpty() || destination.isEmpty()) {
        return std::unexpected(tr("No file name was given."));
    }
    const QByteArray from = QFile::encodeName(source);
    const QByteArray to = QFile::encodeName(destination);
    if (std::rename(from.constData(), to.constData()) == 0) {
        return {};
    }
    const int error = errno;
    if (error != EXDEV) {
        return std::unexpected(QString::fromLocal8Bit(std::strerror(error)));
    }
    auto copied = copyReplacing(source, destination);
    if (!copied) {
        return copied;
    }
    QFile::remove(source);
    return {};
}

void removeTemporaryRecording(const QString& path) {
    QFile::remove(path);
}

} // namespace lumadex
