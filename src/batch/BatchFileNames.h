#pragma once

#include <QDateTime>
#include <QString>

namespace lumadex {

// The name (without extension) of the item at zero-based `position` from the batch naming
// pattern: "{index}" becomes position + 1 as at least three digits, "{date}" the instant as
// yyyyMMdd_HHmmss in local time, and "{original}" the source's base name, last, so placeholder
// text inside a file name stays as it is. The result is sanitised.
QString generateBatchFilename(int position, const QString& baseName, const QDateTime& instant,
                              const QString& pattern);

// One safe file-name component: letters, marks, numbers, spaces, tab and "-_().[]" are kept,
// every other character becomes "_"; then the ends are trimmed, ".." becomes ".", leading and
// trailing dots go, and an empty result becomes "export_" with `number` as three digits.
QString sanitizeBatchFilename(const QString& name, int number);

} // namespace lumadex
