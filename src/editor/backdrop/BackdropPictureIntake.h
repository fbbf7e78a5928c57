#pragma once

#include <QByteArray>
#include <QFuture>
#include <QString>
#include <expected>

class QMimeData;

namespace lumadex {

// Checks a picture before its bytes go into the backdrop, where they are stored unchanged and
// decoded on every render. Accepted: a local regular file (no FIFO, device or folder), or dropped
// bytes, of at most maxBytes that decode to a picture within an allocation limit. A refusal is a
// reason to show the user.
namespace backdropPictureIntake {

inline constexpr qint64 maxBytes = 25 * 1024 * 1024;
inline constexpr int allocationLimitMegabytes = 256;

std::expected<QByteArray, QString> verifyBytes(const QByteArray& bytes);
std::expected<QByteArray, QString> readFile(const QString& path);

// The same on a worker thread, so the GUI never waits on a slow or large file.
QFuture<std::expected<QByteArray, QString>> readFileAsync(const QString& path);
QFuture<std::expected<QByteArray, QString>> verifyBytesAsync(const QByteArray& bytes);

// What a drop offers: the local file of its first URL, or else the bytes of the first picture
// format it carries, in the order PNG, JPEG, GIF, HEIC, TIFF, BMP.
struct DroppedPicture {
    QString path;     // set for a file
    QByteArray bytes; // set for picture data
};
std::optional<DroppedPicture> droppedPicture(const QMimeData& data);

} // namespace backdropPictureIntake
} // namespace lumadex
