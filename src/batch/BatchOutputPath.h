#pragma once

#include "batch/BatchProcessorError.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace lumadex {

// Whether `output` lies inside `folder`, both taken as written with "." and ".." resolved: a
// plain, case-sensitive comparison of the paths.
bool isInsideDirectory(const QString& output, const QString& folder);

// Refuses (invalidOutputPath) an output that, with every link resolved, leaves the canonical
// export folder or is one of the queued source files, so that no source is ever overwritten.
std::optional<BatchProcessorError> refusedOutputPath(const QString& output,
                                                     const QString& canonicalFolder,
                                                     const QStringList& canonicalSources);

} // namespace lumadex
