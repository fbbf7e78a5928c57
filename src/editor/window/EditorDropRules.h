#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <array>
#include <optional>

namespace lumadex {

// The file extensions an editor window takes from a drop, compared in lower case. Of the two
// usual TIFF extensions only the four-letter one is among them.
inline constexpr std::array<const char*, 8> acceptedImageExtensions{"png",  "jpg", "jpeg", "heic",
                                                                    "tiff", "bmp", "gif",  "webp"};

bool hasAcceptedImageExtension(const QString& fileName);

// The path of a dropped URL the editor may read: a local file URL with an accepted extension
// that names (after resolving symbolic links) a regular file. Remote URLs, folders, devices,
// FIFOs and sockets are refused, so a drop never makes the decoder read an endless stream.
std::optional<QString> acceptedDropPath(const QUrl& url);

// The accepted paths of a drop, in the order given.
QStringList acceptedDropPaths(const QList<QUrl>& urls);

} // namespace lumadex
