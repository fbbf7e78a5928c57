#pragma once

#include <QByteArray>
#include <QFuture>
#include <QString>
#include <expected>

namespace lumadex {

// Checks a picture before its bytes go into the watermark settings, where they are stored as
// Base64 and drawn on every export. Accepted: a local regular file or dropped bytes of at most
// maxBytes that Qt decodes to a picture of some size (an SVG through the SVG image plugin). An SVG
// that refers to anything but data: URIs is refused, since drawing it would read those files. The
// refusal is a user-facing reason.
namespace watermarkImageIntake {

inline constexpr qint64 maxBytes = 10 * 1024 * 1024;

std::expected<QByteArray, QString> verifyBytes(const QByteArray& bytes);
std::expected<QByteArray, QString> readFile(const QString& path);

// The same checks on a worker thread, so the GUI never waits on a slow or large file.
QFuture<std::expected<QByteArray, QString>> readFileAsync(const QString& path);
QFuture<std::expected<QByteArray, QString>> verifyBytesAsync(const QByteArray& bytes);

} // namespace watermarkImageIntake
} // namespace lumadex
