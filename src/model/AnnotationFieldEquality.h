#pragma once

#include "model/AnyAnnotation.h"

namespace lumadex {

// Whether two annotations are the same case with every field equal, colour and the style
// fields that annotation equality leaves out included (text weight and alignment, the stroke
// width of number badges, emoji and blur regions, the stored kind). The annotation editor asks
// this to decide whether an edit changed anything worth an undo step: a colour change is one.
bool equalInEveryField(const AnyAnnotation& a, const AnyAnnotation& b);

} // namespace lumadex
