#pragma once

// The annotations a capture carries to the editor. The capture layer only moves them along and
// never reads a field.
//
// AnnotationTool is a placeholder until the annotation editor provides the real type; point
// this declaration at its header when it lands.

#include "model/AnyAnnotation.h"

#include <vector>

namespace lumadex {

// The editor's tools, in their fixed order.
enum class AnnotationTool {
    select,
    arrow,
    measurement,
    rectangle,
    circle,
    text,
    number,
    brush,
    highlighter,
    blur,
    eraser,
};

using AnnotationList = std::vector<AnyAnnotation>;

} // namespace lumadex
