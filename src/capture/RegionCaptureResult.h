#pragma once

#include "capture/AnnotationList.h"
#include "capture/CaptureAction.h"

#include <QImage>
#include <QRectF>
#include <optional>
#include <variant>

namespace lumadex {

// What the region-selection window reports to the screen capture service.
struct RegionCaptureSuccess {
    QRectF rect; // window-list coordinates: points, origin at the primary display's top-left
    // The selection cut from the frozen still; absent when there was no still, the selection
    // hardly overlaps the display, or cutting failed (the service then captures it live).
    std::optional<QImage> image;
    AnnotationList annotations;
    CaptureAction action = CaptureAction::edit;
    std::optional<AnnotationTool> initialTool;
};
struct RegionCaptureCancelled {};

using RegionCaptureResult = std::variant<RegionCaptureSuccess, RegionCaptureCancelled>;

} // namespace lumadex
