#pragma once

#include "render/RenderEngineFunctions.h"

#include <QString>
#include <expected>

namespace lumadex {

// Opens the render module in `folder` and returns its table, or a text naming the module and
// why it could not be used (missing, not a library of ours, or built for another version).
std::expected<const RenderEngineFunctions*, QString> openRenderEngine(const QString& folder);

// The table of the module in the program's library folder, opened on the first call (from any
// thread). Without the module the program is incomplete: it says so on stderr and aborts rather
// than carry on with blurs, shadows or exports that silently do nothing.
const RenderEngineFunctions& renderEngine();

} // namespace lumadex
