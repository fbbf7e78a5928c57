#pragma once

#include "model/AnnotationOperation.h"

#include <optional>
#include <vector>

namespace lumadex {

// The undo log of one annotation layer as a reader of it sees it.
class AnnotationHistoryServiceProtocol {
public:
    virtual ~AnnotationHistoryServiceProtocol() = default;

    virtual bool canUndo() const = 0;
    virtual bool canRedo() const = 0;
    virtual const std::vector<AnnotationOperation>& undoStack() const = 0;
    virtual const std::vector<AnnotationOperation>& redoStack() const = 0;

    virtual void recordOperation(AnnotationOperation operation) = 0;
    virtual std::optional<AnnotationOperation> undo() = 0;
    virtual std::optional<AnnotationOperation> redo() = 0;
    virtual void handleMemoryPressure() = 0;
    virtual void clear() = 0;
};

} // namespace lumadex
