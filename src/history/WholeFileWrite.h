#pragma once

#include <QByteArray>
#include <QString>
#include <expected>

namespace lumadex {

// Replaces the file at `path` with `bytes`, whole or not at all, and returns the system's
// reason on failure. Unbuffered, so that a short write (a full disk, a file-size limit) is
// seen: a buffered QSaveFile can commit a truncated file when its flush writes only part.
std::expected<void, QString> writeWholeFile(const QString& path, const QByteArray& bytes);

} // namespace lumadex
