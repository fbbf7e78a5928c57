#pragma once

#include <QImage>
#include <QString>
#include <functional>
#include <memory>

namespace lumadex {

// The editor's text recognition. The recogniser module is not built yet: the editor view model
// holds none until it is, and then reports that recognition is unavailable.
class EditorTextRecognitionProtocol {
public:
    virtual ~EditorTextRecognitionProtocol() = default;
    // Recognises the text of the image; `done` receives the text or an error message.
    virtual void recognize(const QImage& image,
                           std::function<void(QString text, QString error)> done) = 0;
};

// Detection of sensitive information for automatic redaction. The redaction subsystem is not
// built yet: the editor view model holds none until it is.
class EditorRedactionProtocol {
public:
    virtual ~EditorRedactionProtocol() = default;
    // The areas, in image pixels, that should be blurred.
    virtual void detect(const QImage& image,
                        std::function<void(std::vector<QRect> areas)> done) = 0;
};

} // namespace lumadex
