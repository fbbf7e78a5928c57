#include "editor/backdrop/BackdropPictureIntake.h"

#include "render/HeifImageFormat.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QMimeData>
#include <QUrl>
#include <QtConcurrent/QtConcurrentRun>
#include <cstdio>

namespace lumadex::backdropPictureIntake {

namespace {

QString tr(const char* text) {
    return QCoreApplication::translate("BackdropPictureIntake", text);
}

QString tooLarge() {
    return tr("The picture is larger than 25 MB.");
}

} // namespace

std::expected<QByteArray, QString> verifyBytes(const QByteArray& bytes) {
    if (bytes.size() > maxBytes) {
        return std::unexpected(tooLarge());
    }
    registerHeifImageFormat();
    QByteArray copy = bytes;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setAllocationLimit(allocationLimitMegabytes);
    if (reader.read().isNull()) {
        std::fputs("Invalid image data\n", stdout);
        std::fflush(stdout);
        return std::unexpected(tr("The file is not a picture that can be opened."));
    }
    return bytes;
}

std::expected<QByteArray, QString> readFile(const QString& path) {
    const QFileInfo info(path);
    if (!info.isFile()) {
        return std::unexpected(tr("Only picture files can be used as a backdrop."));
    }
    if (info.size() > maxBytes) {
        return std::unexpected(tooLarge());
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        std::printf("Failed to load image: %s\n", qPrintable(file.errorString()));
        std::fflush(stdout);
        return std::unexpected(tr("The file could not be read."));
    }
    // The size may have grown since it was checked: read at most one byte beyond the limit.
    const QByteArray bytes = file.read(maxBytes + 1);
    if (bytes.size() > maxBytes) {
        return std::unexpected(tooLarge());
    }
    return verifyBytes(bytes);
}

QFuture<std::expected<QByteArray, QString>> readFileAsync(const QString& path) {
    return QtConcurrent::run([path] { return readFile(path); });
}

QFuture<std::expected<QByteArray, QString>> verifyBytesAsync(const QByteArray& bytes) {
    return QtConcurrent::run([bytes] { return verifyBytes(bytes); });
}

std::optional<DroppedPicture> droppedPicture(const QMimeData& data) {
    if (data.hasUrls()) {
        const QUrl url = data.urls().constFirst();
        if (url.isLocalFile()) {
            return DroppedPicture{url.toLocalFile(), {}};
        }
        return std::nullopt;
    }
    for (const char* format :
         {"image/png", "image/jpeg", "image/gif", "image/heic", "image/tiff", "image/bmp"}) {
        const QString mime = QString::fromLatin1(format);
        if (data.hasFormat(mime)) {
            return DroppedPicture{{}, data.data(mime)};
        }
    }
    return std::nullopt;
}

} // namespace lumadex::backdropPictureIntake
