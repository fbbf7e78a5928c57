#pragma once

#include <QImage>
#include <QString>

namespace lumadex {

struct ToastData;

// What the editor's part objects may read and publish of the editor view model. EditorViewModel
// implements it, so every property change signal and toast leaves from one place; tests give a
// part an in-memory host instead.
class EditorHost {
public:
    virtual ~EditorHost() = default;

    // The loaded screenshot; null before a capture is loaded.
    virtual const QImage& screenshot() const = 0;
    // Counts one change of the editor's state for undo.
    virtual void recordUndoSnapshot() = 0;
    // Publishes the message as the editor's errorMessage.
    virtual void setErrorMessage(const QString& message) = 0;
    virtual void showToast(const ToastData& toast) = 0;
    virtual void showRecognizedText(const QString& text) = 0;

    // The message a part shows when it needs a screenshot and none is loaded.
    static QString noScreenshotMessage();
};

} // namespace lumadex
