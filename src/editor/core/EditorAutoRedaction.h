#pragma once

#include "editor/core/EditorCaptureServices.h"

#include <QObject>
#include <memory>

namespace lumadex {

class EditorHost;

// Automatic redaction of the loaded screenshot: asks the detector for sensitive areas, one
// request at a time, and reports the count in a toast with an undo snapshot. A QObject only so
// that a late answer after the editor is gone is dropped.
class EditorAutoRedaction : public QObject {
public:
    explicit EditorAutoRedaction(EditorHost& host) : host_(host) {}

    void setService(std::shared_ptr<EditorRedactionProtocol> service) {
        service_ = std::move(service);
    }
    bool isRedacting() const { return isRedacting_; }
    // Without a screenshot the editor shows why; without a detector, or while a request is
    // under way, nothing happens.
    void redact();

private:
    EditorHost& host_;
    std::shared_ptr<EditorRedactionProtocol> service_;
    bool isRedacting_ = false;
};

} // namespace lumadex
