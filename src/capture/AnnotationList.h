#pragma once

// The annotations a capture carries to the editor. The capture layer only moves them along and
// never reads a field, so it needs no more than a complete type to hold in a vector.
//
// Placeholders until the document model and the annotation editor provide the real types:
// AnyAnnotation belongs to model/, AnnotationTool to the annotation editor. Point these two
// declarations at those headers when they land.

#include <vector>

namespace lumadex {

struct AnyAnnotation {};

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
