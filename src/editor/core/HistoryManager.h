#pragma once

#include "model/EditorState.h"

#include <QObject>
#include <QPointer>
#include <optional>
#include <vector>

namespace lumadex {

class MemoryPressureMonitor;

// The editor's undo history of whole edits: older states oldest first, a current state, and the
// undone states to redo. The first save after construction or clear only sets the current state.
// canUndo and canRedo are assigned (and published) at the end of every change of the stacks,
// also when they keep their value. GUI thread only.
class HistoryManager : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool canUndo READ canUndo NOTIFY canUndoChanged)
    Q_PROPERTY(bool canRedo READ canRedo NOTIFY canRedoChanged)

public:
    static constexpr int limit = 100;

    // Keeps at most min(maxHistorySize, 100) undo states and listens to the process's
    // memory-pressure monitor.
    explicit HistoryManager(int maxHistorySize, QObject* parent = nullptr);
    // The same, listening to `monitor` instead; null listens to nothing.
    HistoryManager(int maxHistorySize, MemoryPressureMonitor* monitor, QObject* parent = nullptr);

    bool canUndo() const { return canUndo_; }
    bool canRedo() const { return canRedo_; }
    int maxHistorySize() const { return maxHistorySize_; }
    const std::vector<EditorState>& undoStack() const { return undoStack_; }
    const std::vector<EditorState>& redoStack() const { return redoStack_; }
    const std::optional<EditorState>& currentState() const { return currentState_; }

    // The state becomes current; the one before joins the undo stack (the oldest drops out
    // beyond the limit) and the redo stack is emptied.
    void saveState(EditorState state);
    // The state that became current, or none when there is nothing to undo or redo.
    std::optional<EditorState> undo();
    std::optional<EditorState> redo();
    void clear();
    // Keeps the newest max(n, 10) / 2 undo states and empties the redo stack.
    void handleMemoryPressure();
    // Every state holding the `replaced` image (the same pixels) holds `replacement` instead, so
    // that no undo brings back an image a command replaced without an undo step.
    void replaceScreenshot(const QImage& replaced, const QImage& replacement);

signals:
    void canUndoChanged();
    void canRedoChanged();

private:
    void updateAvailability();

    bool canUndo_ = false;
    bool canRedo_ = false;
    std::vector<EditorState> undoStack_;
    std::vector<EditorState> redoStack_;
    int maxHistorySize_;
    std::optional<EditorState> currentState_;
    QPointer<MemoryPressureMonitor> memoryPressureSource_;
};

} // namespace lumadex
