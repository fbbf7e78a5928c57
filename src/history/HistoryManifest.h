#pragma once

#include "model/ScreenshotHistoryRecord.h"

#include <QString>
#include <cstdint>
#include <expected>
#include <optional>
#include <vector>

namespace lumadex::historymanifest {

// What tells one version of the manifest file from another without reading it: a rewrite
// through QSaveFile always gives a new inode, and size and time catch the rest.
struct FileSignature {
    bool exists = false;
    std::int64_t size = 0;
    std::int64_t modifiedNanoseconds = 0;
    std::uint64_t inode = 0;
    bool operator==(const FileSignature&) const = default;
};
FileSignature signatureOf(const QString& path);

// The records of the manifest, sorted newest capture first (equal dates keep their file
// order); a missing file is the empty list. The error describes what could not be read.
std::expected<std::vector<ScreenshotHistoryRecord>, QString> read(const QString& path);

// The pretty-printed text of the records with the keys of every object sorted.
std::expected<QByteArray, QString> encode(const std::vector<ScreenshotHistoryRecord>& records);
// Replaces the manifest whole or not at all; the error is the system's reason.
std::expected<void, QString> write(const QString& path,
                                   const std::vector<ScreenshotHistoryRecord>& records);

// Renames a manifest that could not be read to "manifest.json.unreadable-<UTC time>" so that
// the next write does not destroy what it held; the new path, or nothing when it failed.
std::optional<QString> setAside(const QString& path);

} // namespace lumadex::historymanifest
