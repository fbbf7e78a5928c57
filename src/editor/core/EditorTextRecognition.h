#pragma once

#include "editor/core/EditorCaptureServices.h"

#include <QObject>
#include <memory>

namespace lumadex {

class EditorHost;

// Text recognition of the loaded screenshot: the recognised text or the error reaches the
// editor through its host. A QObject only so that a late answer after the editor is gone is
// dropped.
class EditorTextRecognition : public QObject {
public:
    explicit EditorTextRecognition(EditorHost& host) : host_(host) {}

    void setService(std::shared_ptr<EditorTextRecognitionProtocol> service) {
        service_ = std::move(service);
    }
    // Without a screenshot or a recogniser the editor shows why.
    void recognize();

private:
    EditorHost& host_;
    std::shared_ptr<EditorTextRecognitionProtocol> service_;
};

} // namespace lumadex
