#pragma once

#include "editor/annotation-editing/PublishedValue.h"

#include <QObject>
#include <functional>
#include <memory>

namespace lumadex {

class EditorAnnotationMode;
class RedactionServiceProtocol;
class SensitiveInfoDetectorProtocol;
struct EditorEdit;

// Automatic redaction of the screenshot: the detector finds sensitive areas, the redaction
// service turns them into blur regions appended to the annotations with one undo snapshot, and
// a toast tells how many. One scan at a time. Both services are made on first use. A QObject
// only so that a late answer after the editor is gone is dropped.
class EditorAutoRedaction : public QObject {
public:
    using DetectorFactory = std::function<std::shared_ptr<SensitiveInfoDetectorProtocol>()>;
    using RedactionFactory = std::function<std::shared_ptr<RedactionServiceProtocol>()>;

    // Points added around every area.
    static constexpr double redactionPadding = 8;

    // A null factory makes the standard service: the detector over the text recogniser and the
    // custom patterns in the standard user defaults, and the redaction service with blur radius
    // 15.
    EditorAutoRedaction(EditorEdit& edit, EditorAnnotationMode& annotationMode,
                        std::function<void()> saveState, DetectorFactory detectorFactory,
                        RedactionFactory redactionFactory);
    ~EditorAutoRedaction() override;

    PublishedValue<bool> isScanning{false};

    SensitiveInfoDetectorProtocol& sensitiveInfoDetector();
    RedactionServiceProtocol& redactionService();

    void autoRedact();

private:
    EditorEdit& edit_;
    EditorAnnotationMode& annotationMode_;
    std::function<void()> saveState_;
    DetectorFactory detectorFactory_;
    RedactionFactory redactionFactory_;
    std::shared_ptr<SensitiveInfoDetectorProtocol> detector_;
    std::shared_ptr<RedactionServiceProtocol> redaction_;
};

} // namespace lumadex
