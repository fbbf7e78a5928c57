#pragma once

// The annotations a capture carries to the editor. The capture layer only moves them along and
// never reads a field.

#include "editor/annotation-editing/AnnotationTool.h"
#include "model/AnyAnnotation.h"

#include <vector>

namespace lumadex {

using AnnotationList = std::vector<AnyAnnotation>;

} // namespace lumadex
