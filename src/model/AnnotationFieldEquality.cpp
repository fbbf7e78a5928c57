#include "model/AnnotationFieldEquality.h"

#include <type_traits>

namespace lumadex {

namespace {

// The fields that the kind's own equality does not compare.
template <typename Annotation> bool leftOutFieldsEqual(const Annotation& a, const Annotation& b) {
    bool same = a.color == b.color && a.type == b.type && a.strokeWidth == b.strokeWidth;
    if constexpr (std::is_same_v<Annotation, TextAnnotation>) {
        same = same && a.fontWeight == b.fontWeight && a.alignment == b.alignment;
    }
    return same;
}

} // namespace

bool equalInEveryField(const AnyAnnotation& a, const AnyAnnotation& b) {
    if (!(a == b)) {
        return false;
    }
    return std::visit(
        [&b](const auto& left) {
            using Annotation = std::decay_t<decltype(left)>;
            return leftOutFieldsEqual(left, *b.as<Annotation>());
        },
        a.value());
}

} // namespace lumadex
