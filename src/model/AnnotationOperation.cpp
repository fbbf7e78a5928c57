#include "model/AnnotationOperation.h"

namespace lumadex {

bool AnnotationOperation::CompactedBatch::operator==(const CompactedBatch& other) const {
    return operations == other.operations;
}

std::optional<QUuid> AnnotationOperation::annotationId() const {
    if (const auto* add = as<Add>()) {
        return add->annotation.id();
    }
    if (const auto* removal = as<Delete>()) {
        return removal->annotation.id();
    }
    if (const auto* modify = as<Modify>()) {
        return modify->after.id();
    }
    if (const auto* reorder = as<Reorder>()) {
        return reorder->annotationId;
    }
    return std::nullopt;
}

bool AnnotationOperation::affectsSameAnnotation(const AnnotationOperation& other) const {
    const std::optional<QUuid> mine = annotationId();
    const std::optional<QUuid> theirs = other.annotationId();
    if (!mine || !theirs || *mine != *theirs) {
        return false;
    }
    return as<Modify>() != nullptr && other.as<Modify>() != nullptr;
}

} // namespace lumadex
