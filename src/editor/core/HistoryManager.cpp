#include "editor/core/HistoryManager.h"

#include "platform/MemoryPressureMonitor.h"

#include <algorithm>

namespace lumadex {

HistoryManager::HistoryManager(int maxHistorySize, QObject* parent)
    : HistoryManager(maxHistorySize, MemoryPressureMonitor::shared(), parent) {}

HistoryManager::HistoryManager(int maxHistorySize, MemoryPressureMonitor* monitor, QObject* parent)
    : QObject(parent), maxHistorySize_(std::min(maxHistorySize, limit)),
      memoryPressureSource_(monitor) {
    if (monitor != nullptr) {
        connect(monitor, &MemoryPressureMonitor::memoryPressure, this,
                [this] { handleMemoryPressure(); });
    }
}

void HistoryManager::saveState(EditorState state) {
    if (currentState_) {
        const bool full = std::ssize(undoStack_) >= maxHistorySize_;
        undoStack_.push_back(std::move(*currentState_));
        if (full) {
            undoStack_.erase(undoStack_.begin());
        }
    }
    currentState_ = std::move(state);
    redoStack_.clear();
    updateAvailability();
}

std::optional<EditorState> HistoryManager::undo() {
    if (!canUndo_ || !currentState_ || undoStack_.empty()) {
        return std::nullopt;
    }
    redoStack_.push_back(std::move(*currentState_));
    currentState_ = std::move(undoStack_.back());
    undoStack_.pop_back();
    updateAvailability();
    return currentState_;
}

std::optional<EditorState> HistoryManager::redo() {
    if (!canRedo_ || !currentState_ || redoStack_.empty()) {
        return std::nullopt;
    }
    undoStack_.push_back(std::move(*currentState_));
    currentState_ = std::move(redoStack_.back());
    redoStack_.pop_back();
    updateAvailability();
    return currentState_;
}

void HistoryManager::clear() {
    undoStack_.clear();
    redoStack_.clear();
    currentState_.reset();
    updateAvailability();
}

void HistoryManager::handleMemoryPressure() {
    const std::ptrdiff_t target = std::max<std::ptrdiff_t>(std::ssize(undoStack_), 10) / 2;
    if (std::ssize(undoStack_) > target) {
        undoStack_.erase(undoStack_.begin(), undoStack_.end() - target);
    }
    redoStack_.clear();
    updateAvailability();
}

void HistoryManager::replaceScreenshot(const QImage& replaced, const QImage& replacement) {
    const auto replace = [&](EditorState& state) {
        if (state.screenshot.cacheKey() == replaced.cacheKey()) {
            state.screenshot = replacement;
        }
    };
    std::ranges::for_each(undoStack_, replace);
    std::ranges::for_each(redoStack_, replace);
    if (currentState_) {
        replace(*currentState_);
    }
}

void HistoryManager::updateAvailability() {
    canUndo_ = !undoStack_.empty() && currentState_.has_value();
    emit canUndoChanged();
    canRedo_ = !redoStack_.empty();
    emit canRedoChanged();
}

} // namespace lumadex
