#pragma once

#include "batch/BatchModels.h"
#include "batch/BatchProcessorError.h"

#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

namespace lumadex {

// What loading a set of dropped or chosen files gave: the items of the files that decoded, in
// the order given, and the failure of each file that did not.
struct LoadedBatchImages {
    std::vector<BatchItem> items;
    std::vector<BatchProcessorError> failures;
};

// One file as a new pending item with its 80 × 80 thumbnail: invalidImage when no file is
// there, imageLoadFailed when it does not decode through the image import (regular files only,
// under its allocation limit).
std::expected<BatchItem, BatchProcessorError> loadBatchImage(const QString& path);

// Every file in turn. Runs on any thread; touches nothing shared.
LoadedBatchImages loadBatchImages(const QStringList& paths);

} // namespace lumadex
