#include "editor/annotation-editing/AnnotationKeyboardHandler.h"

#include "editor/annotation-editing/AnnotationKeyCodes.h"
#include "editor/annotation-editing/AnnotationViewModel.h"
#include "editor/annotation-editing/ShortcutHintManager.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QInputMethodQueryEvent>
#include <QKeyEvent>

namespace lumadex {

namespace {

// In-window shortcuts: the design's Command is Ctrl, Option is Alt, Control is Meta.
constexpr Qt::KeyboardModifier command = Qt::ControlModifier;
constexpr Qt::KeyboardModifier option = Qt::AltModifier;
constexpr Qt::KeyboardModifier control = Qt::MetaModifier;
constexpr Qt::KeyboardModifier shift = Qt::ShiftModifier;

} // namespace

AnnotationKeyboardHandler::AnnotationKeyboardHandler(QObject* parent) : QObject(parent) {}

AnnotationKeyboardHandler::~AnnotationKeyboardHandler() {
    stopMonitoring();
}

void AnnotationKeyboardHandler::startMonitoring(QWindow* window,
                                                std::weak_ptr<AnnotationKeyboardTarget> target) {
    if (isActive_) {
        return;
    }
    target_ = std::move(target);
    isActive_ = true;
    window_ = window;
    if (window_) {
        window_->installEventFilter(this);
    }
    // Shortcut overrides go to the focused control, not to the window: they are looked at on
    // the application, and only while the editor's window has the focus.
    if (QCoreApplication* application = QCoreApplication::instance()) {
        application->installEventFilter(this);
    }
}

void AnnotationKeyboardHandler::stopMonitoring() {
    isActive_ = false;
    if (window_) {
        window_->removeEventFilter(this);
        window_ = nullptr;
    }
    if (QCoreApplication* application = QCoreApplication::instance()) {
        application->removeEventFilter(this);
    }
    target_.reset();
}

bool AnnotationKeyboardHandler::eventFilter(QObject* watched, QEvent* event) {
    if (!isActive_ || !window_) {
        return QObject::eventFilter(watched, event);
    }
    if (event->type() == QEvent::ShortcutOverride && QGuiApplication::focusWindow() == window_ &&
        watched == QGuiApplication::focusObject()) {
        // Accepting the override makes the key press come to the window instead of a shortcut.
        if (takesCommandChord(*static_cast<QKeyEvent*>(event))) {
            event->accept();
            return true;
        }
        return false;
    }
    if (event->type() == QEvent::KeyPress && watched == window_) {
        return handleKeyEvent(*static_cast<QKeyEvent*>(event));
    }
    return QObject::eventFilter(watched, event);
}

bool AnnotationKeyboardHandler::takesCommandChord(const QKeyEvent& event) const {
    const std::shared_ptr<AnnotationKeyboardTarget> editor = target_.lock();
    if (!editor || !editor->isAnnotationMode() || textInputHasFocus()) {
        return false;
    }
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    if (!modifiers.testFlag(command) || modifiers.testFlag(shift) || modifiers.testFlag(option) ||
        modifiers.testFlag(control)) {
        return false;
    }
    const std::optional<QChar> character = annotationKeys::characterIgnoringModifiers(event);
    if (!character) {
        return false;
    }
    if (*character == u'a' || *character == u'A') {
        return true;
    }
    return (*character == u']' || *character == u'[') &&
           editor->annotationVM().selectedAnnotation().has_value();
}

bool AnnotationKeyboardHandler::textInputHasFocus() const {
    QObject* focus = window_ ? window_->focusObject() : nullptr;
    if (!focus || focus == window_) {
        return false;
    }
    QInputMethodQueryEvent query(Qt::ImEnabled);
    QCoreApplication::sendEvent(focus, &query);
    return query.value(Qt::ImEnabled).toBool();
}

bool AnnotationKeyboardHandler::handleKeyEvent(const QKeyEvent& event) {
    const std::shared_ptr<AnnotationKeyboardTarget> editor = target_.lock();
    if (!editor) {
        return false;
    }
    if (textInputHasFocus()) {
        return false;
    }
    if (editor->isBatchMode() && !editor->isAnnotationMode()) {
        if (editor->handleBatchKeyDown(event)) {
            return true;
        }
    }
    if (!editor->isAnnotationMode()) {
        return false;
    }
    AnnotationViewModel& annotations = editor->annotationVM();
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    const std::optional<QChar> character = annotationKeys::characterIgnoringModifiers(event);
    const std::optional<std::uint16_t> code = annotationKeys::keyCode(event);

    if (modifiers.testFlag(command)) {
        if (!takesCommandChord(event)) {
            return false;
        }
        if (*character == u'a' || *character == u'A') {
            annotations.selectAllAnnotations();
        } else if (*character == u']') {
            annotations.bringSelectedToFront();
        } else {
            annotations.sendSelectedToBack();
        }
        return true;
    }
    if (modifiers.testFlag(control) || modifiers.testFlag(option)) {
        return false;
    }
    if (code && annotationKeys::isDeleteKeyCode(*code)) {
        if (!annotations.selectedAnnotation()) {
            return false;
        }
        annotations.deleteSelectedAnnotations();
        return true;
    }
    if (!character) {
        return false;
    }
    if (*character == u'?' || (modifiers.testFlag(shift) && *character == u'/')) {
        editor->setShortcutOverlayVisible(!editor->isShortcutOverlayVisible());
        return true;
    }
    if (code == annotationKeys::escapeKeyCode && editor->isShortcutOverlayVisible()) {
        editor->setShortcutOverlayVisible(false);
        return true;
    }
    const std::optional<AnnotationTool> tool = toolFromShortcutKey(*character);
    if (!tool) {
        return false;
    }
    annotations.selectTool(*tool);
    if (const std::optional<QString> key = shortcutKey(*tool)) {
        editor->shortcutHintManager().recordShortcutUsage(*key);
    }
    return true;
}

} // namespace lumadex
