#include "editor/core/EditorAutoRedaction.h"

#include "editor/core/EditorAnnotationMode.h"
#include "editor/core/EditorEdit.h"
#include "ocr/OCRService.h"
#include "platform/UserDefaults.h"
#include "redaction/RedactionServiceProtocol.h"
#include "redaction/StandardRedactionServices.h"

#include <QCoreApplication>
#include <QPointer>

namespace lumadex {

namespace {

QString tr(const char* text) {
    return QCoreApplication::translate("EditorViewModel", text);
}

QString failureMessage(const SensitiveInfoDetectionError& error) {
    using Kind = SensitiveInfoDetectionError::Kind;
    switch (error.kind) {
    case Kind::ocrFailed:
        return tr("OCR failed: ") + error.detail;
    case Kind::processingFailed:
        return tr("Processing failed: ") + error.detail;
    case Kind::noImageProvided:
        return tr("No image provided for scanning");
    case Kind::other:
        break;
    }
    return tr("Auto-redact failed: ") + error.detail;
}

QString redactedMessage(qsizetype count) {
    return count == 1 ? tr("Redacted 1 sensitive item")
                      : tr("Redacted %1 sensitive items").arg(count);
}

} // namespace

EditorAutoRedaction::EditorAutoRedaction(EditorEdit& edit, EditorAnnotationMode& annotationMode,
                                         std::function<void()> saveState,
                                         DetectorFactory detectorFactory,
                                         RedactionFactory redactionFactory)
    : edit_(edit), annotationMode_(annotationMode), saveState_(std::move(saveState)),
      detectorFactory_(std::move(detectorFactory)), redactionFactory_(std::move(redactionFactory)) {
    if (!detectorFactory_) {
        // The program's own recogniser (or, without its module, a service that says so).
        detectorFactory_ = [] {
            return makeStandardSensitiveInfoDetector(OCRService::makeDefault(),
                                                     UserDefaults::standard());
        };
    }
    if (!redactionFactory_) {
        redactionFactory_ = makeStandardRedactionService;
    }
}

EditorAutoRedaction::~EditorAutoRedaction() = default;

SensitiveInfoDetectorProtocol& EditorAutoRedaction::sensitiveInfoDetector() {
    if (!detector_) {
        detector_ = detectorFactory_();
    }
    return *detector_;
}

RedactionServiceProtocol& EditorAutoRedaction::redactionService() {
    if (!redaction_) {
        redaction_ = redactionFactory_();
    }
    return *redaction_;
}

void EditorAutoRedaction::autoRedact() {
    const QImage screenshot = edit_.screenshot.get();
    if (screenshot.isNull()) {
        edit_.errorMessage.set(tr("No screenshot loaded"));
        return;
    }
    if (isScanning.get()) {
        return;
    }
    isScanning.set(true);
    const QSizeF imageSize = screenshot.deviceIndependentSize();
    QPointer<EditorAutoRedaction> self(this);
    sensitiveInfoDetector().detectSensitiveInfo(screenshot, [self, imageSize](auto found) {
        if (!self) {
            return;
        }
        if (!found) {
            self->edit_.errorMessage.set(failureMessage(found.error()));
            self->isScanning.set(false);
            return;
        }
        const std::vector<BlurAnnotation> regions =
            found->empty() ? std::vector<BlurAnnotation>{}
                           : self->redactionService().createBlurAnnotations(*found, imageSize,
                                                                            redactionPadding);
        if (regions.empty()) {
            self->edit_.toastMessage.set(tr("No sensitive information detected"));
            self->isScanning.set(false);
            return;
        }
        self->annotationMode_.append(QList<AnyAnnotation>(regions.begin(), regions.end()));
        self->saveState_();
        self->edit_.toastMessage.set(redactedMessage(std::ssize(regions)));
        self->isScanning.set(false);
    });
}

} // namespace lumadex
