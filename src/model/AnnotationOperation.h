#pragma once

#include "model/AnyAnnotation.h"

#include <QUuid>
#include <cstdint>
#include <optional>
#include <variant>
#include <vector>

namespace lumadex {

// One undoable change of the annotation layer, held in memory by the annotation undo history.
class AnnotationOperation {
public:
    struct Add {
        AnyAnnotation annotation;
        bool operator==(const Add&) const = default;
    };
    // The payload is the removed annotation.
    struct Delete {
        AnyAnnotation annotation;
        bool operator==(const Delete&) const = default;
    };
    // Both sides carry the same id.
    struct Modify {
        AnyAnnotation before;
        AnyAnnotation after;
        bool operator==(const Modify&) const = default;
    };
    // A move in the z-order; positions count from 0 at the bottom.
    struct Reorder {
        QUuid annotationId;
        std::int64_t fromIndex = 0;
        std::int64_t toIndex = 0;
        bool operator==(const Reorder&) const = default;
    };
    // Several operations undone as one entry, in their order; may nest.
    struct CompactedBatch {
        std::vector<AnnotationOperation> operations;
        bool operator==(const CompactedBatch& other) const;
    };

    using Payload = std::variant<Add, Delete, Modify, Reorder, CompactedBatch>;

    AnnotationOperation(Payload payload) : payload_(std::move(payload)) {}
    template <typename Case>
    requires std::is_constructible_v<Payload, Case> AnnotationOperation(Case operation)
        : payload_(std::move(operation)) {}

    const Payload& payload() const { return payload_; }
    template <typename Case> const Case* as() const { return std::get_if<Case>(&payload_); }

    // The annotation concerned: that of add and delete, `after`'s for modify, the reordered
    // one; none for a batch.
    std::optional<QUuid> annotationId() const;
    // True only for two modify operations of the same annotation.
    bool affectsSameAnnotation(const AnnotationOperation& other) const;

    // Same case and equal payloads (annotations by annotation equality).
    bool operator==(const AnnotationOperation& other) const { return payload_ == other.payload_; }

private:
    Payload payload_;
};

} // namespace lumadex
