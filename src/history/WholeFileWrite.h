#pragma once

#include <QByteArray>
#include <QString>
#include <expected>

namespace lumadex {

// Replaces the file at `path` with `bytes`, whole or not at all, through the renderer's file
// writer, and returns the system's reason on failure ("No space left on device"), which the
// history shows beside its own messages.
std::expected<void, QString> writeWholeFile(const QString& path, const QByteArray& bytes);

} // namespace lumadex
