#pragma once

#include "editor/annotation-editing/NamedColors.h"
#include "editor/annotation-editing/StrokeSize.h"
#include "model/AnnotationKinds.h"
#include "model/CodableColor.h"

namespace lumadex {

// The style that new annotations take and that restyling applies to the selection.
struct ToolSettings {
    CodableColor color = namedColors::red;
    StrokeSize strokeSize = StrokeSize::medium;
    FillMode fillMode = FillMode::stroke; // rectangles and circles only

    bool operator==(const ToolSettings&) const = default;

    // Red, medium, outline only: the style every annotation layer starts with.
    static const ToolSettings& defaultSettings();
};

} // namespace lumadex
