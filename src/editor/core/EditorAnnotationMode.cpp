#include "editor/core/EditorAnnotationMode.h"

#include "editor/annotation-editing/AnnotationHistoryService.h"
#include "editor/annotation-editing/AnnotationViewModel.h"
#include "editor/annotation-editing/ShortcutHintManager.h"
#include "editor/core/EditorHost.h"

namespace lumadex {

EditorAnnotationMode::EditorAnnotationMode(EditorHost& host, QObject* owner,
                                           UserDefaults& userDefaults)
    : host_(host), annotationVM_(new AnnotationViewModel(new AnnotationHistoryService(), owner)),
      shortcutHints_(new ShortcutHintManager(userDefaults, owner)) {}

void EditorAnnotationMode::clearForNewCapture() {
    editAnnotations_.clear();
    annotationVM_->setAnnotations({});
}

void EditorAnnotationMode::addCaptured(const std::vector<AnyAnnotation>& annotations) {
    if (annotations.empty()) {
        return;
    }
    if (isAnnotationMode.get()) {
        editAnnotations_ = annotationVM_->annotations();
    }
    editAnnotations_.insert(editAnnotations_.end(), annotations.begin(), annotations.end());
    annotationVM_->setAnnotations(editAnnotations_);
    isAnnotationMode.set(true);
    host_.recordUndoSnapshot();
}

} // namespace lumadex
