#pragma once

#include "editor/annotation-editing/AnnotationKeyboardTarget.h"

#include <QObject>
#include <QPointer>
#include <QWindow>
#include <memory>

class QKeyEvent;

namespace lumadex {

// The editor's single keys and Ctrl chords: a tool letter picks its tool, Delete removes the
// selection, Ctrl+A selects everything, Ctrl+] and Ctrl+[ raise and lower the focused
// annotation, "?" shows or hides the cheat sheet and Escape hides it.
//
// It watches the key presses of one window, the editor's, through an event filter on that
// window, so it sees each key before the focused control does; a key of another window of the
// program is never looked at, and a key typed while a text input of the editor has the focus
// reaches that input. Keys it does not act on pass on unchanged. The Ctrl chords it acts on are
// claimed before the window's shortcuts see them (the menu bar's Select All is Ctrl+A too).
// GUI thread only.
class AnnotationKeyboardHandler : public QObject {
    Q_OBJECT

public:
    explicit AnnotationKeyboardHandler(QObject* parent = nullptr);
    ~AnnotationKeyboardHandler() override;

    // Starts watching the window's key presses for the target, which is held weakly. A second
    // call while active changes nothing.
    void startMonitoring(QWindow* window, std::weak_ptr<AnnotationKeyboardTarget> target);
    // Stops watching; keys reach the window unchanged.
    void stopMonitoring();
    bool isActive() const { return isActive_; }
    QWindow* monitoredWindow() const { return window_; }

    // Acts on a key press of the monitored window: true when the editor took the key (the
    // event is then consumed), false when it must continue to the focused control.
    bool handleKeyEvent(const QKeyEvent& event);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Whether the key is one of the Ctrl chords the editor acts on right now (Ctrl+A, and
    // Ctrl+] or Ctrl+[ with an annotation selected).
    bool takesCommandChord(const QKeyEvent& event) const;
    // Whether the window's focus takes typed text (a line edit, a text editor, a spin box).
    bool textInputHasFocus() const;

    QPointer<QWindow> window_; // the window whose key presses are watched; none while stopped
    std::weak_ptr<AnnotationKeyboardTarget> target_; // never keeps the editor alive
    bool isActive_ = false;
};

} // namespace lumadex
