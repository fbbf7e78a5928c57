#pragma once

#include "ocr/OCRError.h"
#include "ocr/OCRResult.h"

#include <QFuture>
#include <QImage>
#include <atomic>
#include <expected>
#include <memory>
#include <vector>

namespace lumadex {

// One recognition pass over a whole image, off the GUI thread. Setting `cancelled` asks a
// running pass to stop; its outcome is then of no interest.
class OCRRecognizerProtocol {
public:
    using Outcome = std::expected<std::vector<OCRResult>, OCRError>;

    virtual ~OCRRecognizerProtocol() = default;
    virtual QFuture<Outcome> recognize(const QImage& image,
                                       std::shared_ptr<std::atomic_bool> cancelled) = 0;
};

} // namespace lumadex
