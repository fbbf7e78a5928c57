#pragma once

#include "model/EditorStyleSettings.h"

namespace lumadex {

class BatchProcessorViewModel;
class WatermarkViewModel;
struct BatchItem;
struct EditorEdit;

// The editor's side of the batch queue: its style applied to every item, and an item shown in
// the editor. No undo snapshots.
class EditorBatchCommands {
public:
    EditorBatchCommands(EditorEdit& edit, BatchProcessorViewModel& batch,
                        WatermarkViewModel& watermark)
        : edit_(edit), batch_(batch), watermark_(watermark) {}

    EditorStyleSettings currentStyleSettings() const;
    // The style to every item; the watermark too, only when it is on (a watermark that is off
    // leaves the items' own).
    void applyCurrentStyleToBatch();
    // The item's image on a canvas of its size, unturned; its style and watermark when it has
    // them.
    void loadBatchItem(const BatchItem& item);

private:
    EditorEdit& edit_;
    BatchProcessorViewModel& batch_;
    WatermarkViewModel& watermark_;
};

} // namespace lumadex
