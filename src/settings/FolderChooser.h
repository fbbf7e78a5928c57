#pragma once

#include <QString>
#include <functional>
#include <optional>

namespace lumadex {

// Asks the user for a folder: the chosen folder's path, or nothing when the user cancels.
using FolderChooser = std::function<std::optional<QString>(const QString& message)>;

// The modal folder panel (folders only, new folders allowed).
std::optional<QString> chooseFolderWithPanel(const QString& message);

} // namespace lumadex
