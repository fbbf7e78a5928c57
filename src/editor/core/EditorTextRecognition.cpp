#include "editor/core/EditorTextRecognition.h"

#include "editor/core/EditorHost.h"

#include <QCoreApplication>
#include <QPointer>

namespace lumadex {

void EditorTextRecognition::recognize() {
    if (host_.screenshot().isNull()) {
        host_.setErrorMessage(EditorHost::noScreenshotMessage());
        return;
    }
    if (!service_) {
        host_.setErrorMessage(
            QCoreApplication::translate("EditorViewModel", "Text recognition is not available"));
        return;
    }
    QPointer<EditorTextRecognition> self(this);
    service_->recognize(host_.screenshot(), [self](QString text, QString error) {
        if (!self) {
            return;
        }
        if (!error.isEmpty()) {
            self->host_.setErrorMessage(error);
            return;
        }
        self->host_.showRecognizedText(text);
    });
}

} // namespace lumadex
