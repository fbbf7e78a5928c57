#pragma once

class QKeyEvent;

namespace lumadex {

class AnnotationViewModel;
class ShortcutHintManager;

// What the annotation keyboard shortcuts need of the editor they act on: its annotation layer,
// its modes, the cheat sheet's visibility and the shortcut hints. The editor's view model
// implements it.
class AnnotationKeyboardTarget {
public:
    virtual ~AnnotationKeyboardTarget() = default;

    virtual AnnotationViewModel& annotationVM() const = 0;
    virtual bool isAnnotationMode() const = 0;
    virtual bool isShortcutOverlayVisible() const = 0;
    virtual void setShortcutOverlayVisible(bool visible) = 0;
    virtual ShortcutHintManager& shortcutHintManager() const = 0;
    // Batch processing: while its mode is on and annotation mode is off, keys are offered to it
    // first; true when it took the key.
    virtual bool isBatchMode() const = 0;
    virtual bool handleBatchKeyDown(const QKeyEvent& event) = 0;
};

} // namespace lumadex
