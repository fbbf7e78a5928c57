#include "editor/annotation-editing/AnnotationKeyboardHandler.h"

#include "editor/annotation-editing/AnnotationKeyCodes.h"
#include "editor/annotation-editing/AnnotationViewModel.h"
#include "editor/annotation-editing/ShortcutHintManager.h"

#include <QCoreApplication>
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
}

void AnnotationKeyboardHandler::stopMonitoring() {
    isActive_ = false;
    if (window_) {
        window_->removeEventFilter(this);
        window_ = nullptr;
    }
    target_.reset();
}

bool AnnotationKeyboardHandler::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && isActive_ && watched == window_) {
        return handleKeyEvent(*static_cast<QKeyEvent*>(event));
    }
    return QObject::eventFilter(watched, event);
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
        if (modifiers.testFlag(shift) || modifiers.testFlag(option) ||
            modifiers.testFlag(control) || !character) {
            return false;
        }
        if (*character == u'a' || *character == u'A') {
            annotations.selectAllAnnotations();
            return true;
        }
        if (*character == u']' || *character == u'[') {
            if (!annotations.selectedAnnotation()) {
                return false;
            }
            if (*character == u']') {
                annotations.bringSelectedToFront();
            } else {
                annotations.sendSelectedToBack();
            }
            return true;
        }
        return false;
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
