#pragma once

#include "editor/annotation-editing/PublishedValue.h"
#include "model/AnyAnnotation.h"

#include <vector>

class QObject;

namespace lumadex {

class AnnotationViewModel;
class EditorHost;
class ShortcutHintManager;
class UserDefaults;

// Annotation mode: whether the editor shows its annotation layer for editing, the layer's view
// model, annotations brought in with a capture, and the keyboard-shortcut cheat sheet with the
// hints that go with the annotation keys.
class EditorAnnotationMode {
public:
    // The annotation view model and the hints become children of `owner`; the hints keep their
    // state in `userDefaults`.
    EditorAnnotationMode(EditorHost& host, QObject* owner, UserDefaults& userDefaults);

    PublishedValue<bool> isAnnotationMode{false};
    PublishedValue<bool> isShortcutOverlayVisible{false};

    AnnotationViewModel& annotationVM() const { return *annotationVM_; }
    ShortcutHintManager& shortcutHints() const { return *shortcutHints_; }

    // A new capture starts with an empty layer.
    void clearForNewCapture();
    // Adds annotations drawn before the capture to the layer (after the ones already edited
    // when annotation mode is on), switches annotation mode on and takes an undo snapshot.
    // Nothing happens without annotations.
    void addCaptured(const std::vector<AnyAnnotation>& annotations);

private:
    EditorHost& host_;
    AnnotationViewModel* annotationVM_;
    ShortcutHintManager* shortcutHints_;
    std::vector<AnyAnnotation> editAnnotations_; // the layer as the editor last took it over
};

} // namespace lumadex
