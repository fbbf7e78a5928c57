#include "editor/core/EditorAnnotationMode.h"

#include "editor/annotation-editing/AnnotationHistoryService.h"
#include "editor/annotation-editing/AnnotationViewModel.h"
#include "editor/annotation-editing/ShortcutHintManager.h"
#include "editor/colors/ColorPickerViewModel.h"
#include "editor/core/EditorEdit.h"
#include "model/AnnotationFieldEquality.h"

#include <algorithm>
#include <utility>

namespace lumadex {

namespace {

bool sameInEveryField(const std::vector<AnyAnnotation>& layer, const QList<AnyAnnotation>& list) {
    return std::ranges::equal(layer, list, equalInEveryField);
}

QList<AnyAnnotation> listOf(const std::vector<AnyAnnotation>& layer) {
    return QList<AnyAnnotation>(layer.begin(), layer.end());
}

std::optional<AnyAnnotation> findById(const auto& annotations, const QUuid& id) {
    const auto found = std::ranges::find_if(
        annotations, [&](const AnyAnnotation& annotation) { return annotation.id() == id; });
    return found == annotations.end() ? std::nullopt : std::optional(*found);
}

} // namespace

EditorAnnotationMode::EditorAnnotationMode(EditorEdit& edit, ColorPickerViewModel& colorPicker,
                                           QObject* owner, UserDefaults& userDefaults,
                                           std::function<void()> saveState)
    : edit_(edit), colorPicker_(colorPicker), saveState_(std::move(saveState)),
      annotationVM_(new AnnotationViewModel(new AnnotationHistoryService(), owner)),
      shortcutHints_(new ShortcutHintManager(userDefaults, owner)) {}

void EditorAnnotationMode::enter(bool deferPanelPresentation) {
    if (colorPicker_.isColorPickingMode()) {
        colorPicker_.stopColorPicking();
    }
    const bool wasOn = isAnnotationMode.get();
    isAnnotationPanelPresentationDeferred.set(deferPanelPresentation);
    isAnnotationMode.set(true);
    if (!wasOn) {
        replaceLayer(edit_.annotations.get());
    }
}

void EditorAnnotationMode::exit() {
    isAnnotationMode.set(false);
    isAnnotationPanelPresentationDeferred.set(false);
    syncFromAnnotationVM();
    saveState_();
}

bool EditorAnnotationMode::beginEditing(const QUuid& id, bool deferPanelPresentation) {
    const bool wasOn = isAnnotationMode.get();
    if (!(wasOn ? findById(annotationVM_->annotations(), id)
                : findById(edit_.annotations.get(), id))) {
        return false;
    }
    if (!wasOn) {
        enter(deferPanelPresentation);
    }
    const std::optional<AnyAnnotation> live = findById(annotationVM_->annotations(), id);
    if (!live) {
        return false;
    }
    if (!wasOn) {
        annotationVM_->selectTool(AnnotationTool::select);
    }
    annotationVM_->selectAnnotation(live);
    return true;
}

void EditorAnnotationMode::completeDeferredPanelPresentation() {
    if (isAnnotationMode.get() && isAnnotationPanelPresentationDeferred.get()) {
        isAnnotationPanelPresentationDeferred.set(false);
    }
}

void EditorAnnotationMode::syncFromAnnotationVM() {
    edit_.annotations.set(listOf(annotationVM_->annotations()));
}

QList<AnyAnnotation> EditorAnnotationMode::currentAnnotations(bool sync) {
    if (!isAnnotationMode.get()) {
        return edit_.annotations.get();
    }
    QList<AnyAnnotation> live = listOf(annotationVM_->annotations());
    if (sync) {
        edit_.annotations.set(live);
    }
    return live;
}

void EditorAnnotationMode::addAnnotations(const std::vector<AnyAnnotation>& annotations) {
    if (annotations.empty()) {
        return;
    }
    append(listOf(annotations));
    isAnnotationMode.set(true);
    saveState_();
}

void EditorAnnotationMode::append(const QList<AnyAnnotation>& annotations) {
    if (isAnnotationMode.get()) {
        syncFromAnnotationVM();
    }
    edit_.annotations.change([&](QList<AnyAnnotation>& list) { list.append(annotations); });
    replaceLayer(edit_.annotations.get());
}

void EditorAnnotationMode::replaceLayer(const QList<AnyAnnotation>& annotations) {
    if (!sameInEveryField(annotationVM_->annotations(), annotations)) {
        annotationVM_->replaceAllAnnotations(
            std::vector<AnyAnnotation>(annotations.begin(), annotations.end()));
    }
}

void EditorAnnotationMode::pickingStarted() {
    layerWhenPickingStarted_ = listOf(annotationVM_->annotations());
}

void EditorAnnotationMode::pickingStopped() {
    const std::optional<QList<AnyAnnotation>> before =
        std::exchange(layerWhenPickingStarted_, std::nullopt);
    // Only a change of the layer alone: an undo meanwhile changed both copies alike.
    const std::vector<AnyAnnotation>& layer = annotationVM_->annotations();
    if (!before || isAnnotationMode.get() || sameInEveryField(layer, *before) ||
        sameInEveryField(layer, edit_.annotations.get())) {
        return;
    }
    syncFromAnnotationVM();
    saveState_();
}

} // namespace lumadex
