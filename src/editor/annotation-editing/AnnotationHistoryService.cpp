#include "editor/annotation-editing/AnnotationHistoryService.h"

#include <algorithm>

namespace lumadex {

AnnotationHistoryService::AnnotationHistoryService()
    : AnnotationHistoryService(MemoryPressureMonitor::shared()) {}

AnnotationHistoryService::AnnotationHistoryService(MemoryPressureMonitor* monitor, QObject* parent)
    : QObject(parent) {
    setupMemoryPressureMonitoring(monitor);
}

// Destroying the service removes its connection to the monitor, so no pressure event reaches
// a service that is gone.
AnnotationHistoryService::~AnnotationHistoryService() = default;

void AnnotationHistoryService::setupMemoryPressureMonitoring(MemoryPressureMonitor* monitor) {
    if (memoryPressureSource_) {
        disconnect(memoryPressureSource_, nullptr, this, nullptr);
    }
    memoryPressureSource_ = monitor;
    if (monitor != nullptr) {
        // Warning and critical events trim alike.
        connect(monitor, &MemoryPressureMonitor::memoryPressure, this,
                [this](MemoryPressureMonitor::Level) { handleMemoryPressure(); });
    }
}

void AnnotationHistoryService::publishAvailability() {
    canUndo_ = !undoStack_.empty();
    emit canUndoChanged();
    canRedo_ = !redoStack_.empty();
    emit canRedoChanged();
}

void AnnotationHistoryService::recordOperation(AnnotationOperation operation) {
    const bool wasFull = undoStack_.size() >= maxHistorySize;
    undoStack_.push_back(std::move(operation));
    if (wasFull) {
        undoStack_.erase(undoStack_.begin());
    }
    redoStack_.clear();
    publishAvailability();
}

std::optional<AnnotationOperation> AnnotationHistoryService::undo() {
    if (!canUndo_) {
        return std::nullopt;
    }
    AnnotationOperation operation = std::move(undoStack_.back());
    undoStack_.pop_back();
    redoStack_.push_back(operation);
    publishAvailability();
    return operation;
}

std::optional<AnnotationOperation> AnnotationHistoryService::redo() {
    if (!canRedo_) {
        return std::nullopt;
    }
    AnnotationOperation operation = std::move(redoStack_.back());
    redoStack_.pop_back();
    undoStack_.push_back(operation);
    publishAvailability();
    return operation;
}

void AnnotationHistoryService::handleMemoryPressure() {
    const std::size_t keep = std::max<std::size_t>(undoStack_.size(), 10) / 2;
    if (undoStack_.size() > keep) {
        undoStack_.erase(undoStack_.begin(), undoStack_.begin() + static_cast<std::ptrdiff_t>(
                                                                      undoStack_.size() - keep));
    }
    redoStack_.clear();
    publishAvailability();
}

void AnnotationHistoryService::clear() {
    undoStack_.clear();
    redoStack_.clear();
    publishAvailability();
}

} // namespace lumadex
