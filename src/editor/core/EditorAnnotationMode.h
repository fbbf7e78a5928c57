#pragma once

#include "editor/annotation-editing/PublishedValue.h"
#include "model/AnyAnnotation.h"

#include <QList>
#include <QUuid>
#include <functional>
#include <optional>

class QObject;

namespace lumadex {

class AnnotationViewModel;
class ColorPickerViewModel;
class ShortcutHintManager;
class UserDefaults;
struct EditorEdit;

// Annotation mode: the editor's annotation view model and the two copies of the annotations.
// Outside the mode the editor's copy (EditorEdit::annotations) counts; inside it the annotation
// view model's list is live and is copied back on leaving, while a drag changes it, and before
// a snapshot, a save or a render. Whenever the view model's list is replaced as a whole with a
// different list, its undo log goes too, so no logged operation can resurrect or duplicate an
// annotation. Also holds the keyboard-shortcut cheat sheet and its hints.
class EditorAnnotationMode {
public:
    // The annotation view model and the hints become children of `owner`; the hints keep their
    // state in `userDefaults`. `saveState` takes the editor's undo snapshot.
    EditorAnnotationMode(EditorEdit& edit, ColorPickerViewModel& colorPicker, QObject* owner,
                         UserDefaults& userDefaults, std::function<void()> saveState);

    PublishedValue<bool> isAnnotationMode{false};
    PublishedValue<bool> isAnnotationPanelPresentationDeferred{false};
    PublishedValue<bool> isShortcutOverlayVisible{false};

    AnnotationViewModel& annotationVM() const { return *annotationVM_; }
    ShortcutHintManager& shortcutHints() const { return *shortcutHints_; }

    // Stops colour picking, records the deferral and switches the mode on; only when it was off
    // the editor's copy becomes the live list. No snapshot.
    void enter(bool deferPanelPresentation);
    // Switches the mode off, copies the live list back and takes a snapshot, every time.
    void exit();
    // Opens the annotation for editing, entering the mode (and the select tool) when it was off;
    // false when no annotation has the id.
    bool beginEditing(const QUuid& id, bool deferPanelPresentation);
    // Shows the floating panel a drag held back; nothing outside the mode.
    void completeDeferredPanelPresentation();
    // The editor's copy takes the live list.
    void syncFromAnnotationVM();
    // The list that counts now; in the mode, with `sync`, it is first copied into the editor's.
    QList<AnyAnnotation> currentAnnotations(bool sync);
    // Appends annotations drawn before the capture, switches the mode on and takes a snapshot;
    // an empty list changes nothing.
    void addAnnotations(const std::vector<AnyAnnotation>& annotations);
    // Appends annotations to both copies without touching the mode (redaction).
    void append(const QList<AnyAnnotation>& annotations);
    // The annotation view model takes `annotations` when they differ from its list (in any
    // field); an equal list keeps the view model's undo log.
    void replaceLayer(const QList<AnyAnnotation>& annotations);

    // Colour picking runs outside the mode, yet a pick may recolour the layer's selection (the
    // annotation toolbar's eyedropper). The layer is noted when picking starts; when picking
    // stops outside the mode, a layer changed meanwhile becomes the editor's copy with one
    // snapshot, so the colour is neither missing from the edit nor dropped when the mode starts
    // again.
    void pickingStarted();
    void pickingStopped();

private:
    EditorEdit& edit_;
    ColorPickerViewModel& colorPicker_;
    std::function<void()> saveState_;
    AnnotationViewModel* annotationVM_;
    ShortcutHintManager* shortcutHints_;
    std::optional<QList<AnyAnnotation>> layerWhenPickingStarted_;
};

} // namespace lumadex
