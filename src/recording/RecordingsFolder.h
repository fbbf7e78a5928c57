#pragma once

#include <QString>
#include <expected>

namespace lumadex {

// The folder that holds the movies being recorded: "LumadexRecordings" in the temporary folder,
// created with mode 0700 and accepted only as a real directory (no symbolic link) owned by this
// user; where another user or a link holds that name, "LumadexRecordings-<uid>" under the same
// checks. The reason (with the path) when neither can be used.
std::expected<QString, QString> prepareRecordingsFolder(const QString& temporaryDirectory);

} // namespace lumadex
