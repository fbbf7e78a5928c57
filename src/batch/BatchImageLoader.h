#pragma once

#include "batch/BatchProcessorViewModel.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace lumadex {

// What loading a set of dropped or chosen files gave: the items of the files that decoded, in
// the order given, and one line per file that did not.
struct LoadedBatchImages {
    std::vector<BatchItem> items;
    QStringList failures;
};

// Decodes each file through the image import (regular files only, under its allocation limit).
// Runs on any thread; touches nothing shared.
LoadedBatchImages loadBatchImages(const QStringList& paths);

} // namespace lumadex
