#pragma once

#include "editor/annotation-editing/PublishedValue.h"
#include "model/EditorState.h"

#include <memory>

class QObject;

namespace lumadex {

class EditorAnnotationMode;
class HistoryManager;
struct EditorEdit;

// The editor's two undo histories as one: annotation operations in the annotation view model's
// log while annotation mode is on, whole snapshots of the edit in a HistoryManager otherwise.
// canUndo and canRedo follow the history in use and are assigned only when they change.
class EditorStateHistory {
public:
    // Uses `historyManager`, or a new one keeping 50 states (a child of `owner`) when null.
    EditorStateHistory(EditorEdit& edit, EditorAnnotationMode& annotationMode,
                       HistoryManager* historyManager, QObject* owner);

    PublishedValue<bool> canUndo{false};
    PublishedValue<bool> canRedo{false};

    HistoryManager& historyManager() const { return *historyManager_; }

    // A snapshot of the editor's own copy of the edit (never the live annotation list).
    void saveState();
    void undo();
    void redo();
    // Writes a snapshot back: annotations, canvas, style and screenshot.
    void applyEditorState(const EditorState& state);
    void updateUndoRedoState();

private:
    enum class Direction { undo, redo };
    void restoreHistoryStep(Direction direction);

    EditorEdit& edit_;
    EditorAnnotationMode& annotationMode_;
    HistoryManager* historyManager_;
};

} // namespace lumadex
