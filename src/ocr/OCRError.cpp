#include "ocr/OCRError.h"

#include <QCoreApplication>

namespace lumadex {

QString message(const OCRError& error) {
    switch (error.kind) {
    case OCRError::notAvailable:
        return QCoreApplication::translate("OCRViewModel", "Text recognition is not available");
    case OCRError::recognitionFailed:
        return error.description.isEmpty()
                   ? QCoreApplication::translate("OCRViewModel", "Text recognition failed")
                   : QCoreApplication::translate("OCRViewModel", "Recognition failed: %1")
                         .arg(error.description);
    case OCRError::imageConversionFailed:
        return QCoreApplication::translate("OCRViewModel", "Failed to process image");
    case OCRError::timeout:
        return QCoreApplication::translate("OCRViewModel",
                                           "OCR timed out. Try with a smaller image.");
    case OCRError::invalidImage:
        return QCoreApplication::translate("OCRViewModel", "Invalid image");
    case OCRError::noTextFound:
        return QCoreApplication::translate("OCRViewModel", "No text detected in image");
    case OCRError::regionOutOfBounds:
        return QCoreApplication::translate("OCRViewModel",
                                           "Selected region is outside image bounds");
    }
    return {};
}

} // namespace lumadex
