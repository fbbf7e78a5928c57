#pragma once

#include "editor/annotation-editing/PublishedValue.h"

#include <QRectF>
#include <optional>

namespace lumadex {

struct EditorEdit;

// Crop mode's state: whether the crop overlay is shown, its rectangle in image points (origin
// top-left, y down) and the ratio lock. The crop commands join it with the canvas commands.
class EditorCropMode {
public:
    explicit EditorCropMode(EditorEdit& edit) : edit_(edit) {}

    PublishedValue<bool> isCropMode{false};
    PublishedValue<QRectF> cropRect;
    PublishedValue<bool> cropLockAspectRatio{false};
    PublishedValue<std::optional<double>> cropLockedRatio;

    // Leaves crop mode without cutting: the rectangle, the canvas's crop and the lock are
    // cleared. No snapshot.
    void cancel();

private:
    EditorEdit& edit_;
};

} // namespace lumadex
