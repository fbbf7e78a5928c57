#pragma once

#include <QString>

namespace lumadex {

// Why a share of the editor's picture could not be shown.
enum class EditorSharingError { operationInProgress };

// "Another sharing operation is already in progress.", translated.
QString message(EditorSharingError error);

} // namespace lumadex
