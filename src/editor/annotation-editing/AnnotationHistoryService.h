#pragma once

#include "editor/annotation-editing/AnnotationHistoryServiceProtocol.h"
#include "platform/MemoryPressureMonitor.h"

#include <QObject>
#include <QPointer>
#include <cstddef>

namespace lumadex {

// The undo log of one annotation layer: at most 50 operations, oldest first, and a redo stack
// of what was undone. It only stores and hands back operations; the annotation view model
// applies them. Every assignment of canUndo and canRedo is published, also when the value
// stays the same. On memory pressure it keeps the newest half (at least 5) and drops the redo
// stack. GUI thread only.
class AnnotationHistoryService : public QObject, public AnnotationHistoryServiceProtocol {
    Q_OBJECT
    Q_PROPERTY(bool canUndo READ canUndo NOTIFY canUndoChanged)
    Q_PROPERTY(bool canRedo READ canRedo NOTIFY canRedoChanged)

public:
    static constexpr std::size_t maxHistorySize = 50;

    // Listens to the process's memory-pressure monitor.
    AnnotationHistoryService();
    // Listens to `monitor` instead; null listens to nothing.
    explicit AnnotationHistoryService(MemoryPressureMonitor* monitor, QObject* parent = nullptr);
    ~AnnotationHistoryService() override;

    bool canUndo() const override { return canUndo_; }
    bool canRedo() const override { return canRedo_; }
    const std::vector<AnnotationOperation>& undoStack() const override { return undoStack_; }
    const std::vector<AnnotationOperation>& redoStack() const override { return redoStack_; }

    // Appends the operation (dropping the oldest beyond 50) and empties the redo stack.
    void recordOperation(AnnotationOperation operation) override;
    // Moves the newest operation to the redo stack and returns it; none when there is none.
    std::optional<AnnotationOperation> undo() override;
    // Moves the most recently undone operation back and returns it; none when there is none.
    std::optional<AnnotationOperation> redo() override;
    // Keeps the newest max(n, 10) / 2 operations and empties the redo stack.
    void handleMemoryPressure() override;
    // Empties both stacks: the layer was replaced as a whole, so no operation fits it any more.
    void clear() override;

signals:
    void canUndoChanged();
    void canRedoChanged();

private:
    void setupMemoryPressureMonitoring(MemoryPressureMonitor* monitor);
    void publishAvailability();

    bool canUndo_ = false;
    bool canRedo_ = false;
    std::vector<AnnotationOperation> undoStack_;
    std::vector<AnnotationOperation> redoStack_;
    QPointer<MemoryPressureMonitor> memoryPressureSource_;
};

} // namespace lumadex
