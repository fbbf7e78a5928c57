#include "editor/core/EditorStateHistory.h"

#include "editor/annotation-editing/AnnotationViewModel.h"
#include "editor/core/EditorAnnotationMode.h"
#include "editor/core/EditorEdit.h"
#include "editor/core/HistoryManager.h"

namespace lumadex {

namespace {
constexpr int editorHistorySize = 50;
}

EditorStateHistory::EditorStateHistory(EditorEdit& edit, EditorAnnotationMode& annotationMode,
                                       HistoryManager* historyManager, QObject* owner)
    : edit_(edit), annotationMode_(annotationMode),
      historyManager_(historyManager != nullptr ? historyManager
                                                : new HistoryManager(editorHistorySize, owner)) {}

void EditorStateHistory::saveState() {
    historyManager_->saveState(EditorState{edit_.annotations.get(), edit_.canvasState.get(),
                                           edit_.backdrop.get(), edit_.mockup.get(),
                                           edit_.frameStyle.get(), edit_.screenshot.get()});
}

void EditorStateHistory::undo() {
    restoreHistoryStep(Direction::undo);
}

void EditorStateHistory::redo() {
    restoreHistoryStep(Direction::redo);
}

void EditorStateHistory::restoreHistoryStep(Direction direction) {
    if (annotationMode_.isAnnotationMode.get()) {
        AnnotationViewModel& layer = annotationMode_.annotationVM();
        AnnotationHistoryService& log = layer.historyService();
        if (direction == Direction::undo) {
            if (auto operation = log.undo()) {
                layer.applyUndo(*operation);
            }
        } else if (auto operation = log.redo()) {
            layer.applyRedo(*operation);
        }
        annotationMode_.syncFromAnnotationVM();
        return;
    }
    const std::optional<EditorState> state =
        direction == Direction::undo ? historyManager_->undo() : historyManager_->redo();
    if (state) {
        applyEditorState(*state);
    }
}

void EditorStateHistory::applyEditorState(const EditorState& state) {
    edit_.annotations.set(state.annotations);
    edit_.canvasState.set(state.canvasState);
    edit_.backdrop.set(state.backdrop);
    edit_.mockup.set(state.mockup);
    edit_.frameStyle.set(state.frameStyle);
    if (state.screenshot.cacheKey() != edit_.screenshot.get().cacheKey()) {
        edit_.screenshot.set(state.screenshot);
    }
    // The annotation layer must not keep operations for annotations the snapshot does not hold.
    annotationMode_.replaceLayer(state.annotations);
}

void EditorStateHistory::updateUndoRedoState() {
    bool undoable = historyManager_->canUndo();
    bool redoable = historyManager_->canRedo();
    if (annotationMode_.isAnnotationMode.get()) {
        const AnnotationHistoryService& log = annotationMode_.annotationVM().historyService();
        undoable = log.canUndo();
        redoable = log.canRedo();
    }
    if (canUndo.get() != undoable) {
        canUndo.set(undoable);
    }
    if (canRedo.get() != redoable) {
        canRedo.set(redoable);
    }
}

} // namespace lumadex
