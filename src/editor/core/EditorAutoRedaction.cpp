#include "editor/core/EditorAutoRedaction.h"

#include "editor/core/EditorHost.h"
#include "editor/core/Toast.h"

#include <QCoreApplication>
#include <QPointer>

namespace lumadex {

void EditorAutoRedaction::redact() {
    if (host_.screenshot().isNull()) {
        host_.setErrorMessage(EditorHost::noScreenshotMessage());
        return;
    }
    if (isRedacting_ || !service_) {
        return;
    }
    isRedacting_ = true;
    QPointer<EditorAutoRedaction> self(this);
    service_->detect(host_.screenshot(), [self](std::vector<QRect> areas) {
        if (!self) {
            return;
        }
        self->isRedacting_ = false;
        self->host_.recordUndoSnapshot();
        self->host_.showToast(
            ToastData{ToastType::info,
                      QCoreApplication::translate("EditorViewModel", "Redacted %n item(s)", nullptr,
                                                  static_cast<int>(areas.size())),
                      2.0});
    });
}

} // namespace lumadex
