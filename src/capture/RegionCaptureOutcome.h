#pragma once

#include "capture/AnnotationList.h"
#include "capture/CaptureAction.h"
#include "model/CapturedImage.h"

#include <optional>

namespace lumadex {

// What an interactive region capture produced and what the user wants done with it.
struct RegionCaptureOutcome {
    CapturedImage capturedImage;
    AnnotationList annotations;
    CaptureAction action = CaptureAction::edit;
    std::optional<AnnotationTool> initialTool;
};

} // namespace lumadex
