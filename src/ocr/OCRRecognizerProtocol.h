#pragma once

#include "ocr/OCRError.h"
#include "ocr/OCRResult.h"

#include <QFuture>
#include <QImage>
#include <atomic>
#include <expected>
#include <functional>
#include <memory>
#include <vector>

namespace lumadex {

// One recognition pass over a whole image, off the GUI thread. Setting `cancelled` asks a
// running pass to stop; its outcome is then of no interest. `started` is called, on any thread,
// when the recognition itself begins: after the wait for earlier passes and the engine's
// one-time start-up, which are no part of the pass.
class OCRRecognizerProtocol {
public:
    using Outcome = std::expected<std::vector<OCRResult>, OCRError>;

    virtual ~OCRRecognizerProtocol() = default;
    virtual QFuture<Outcome> recognize(const QImage& image,
                                       std::shared_ptr<std::atomic_bool> cancelled,
                                       std::function<void()> started) = 0;
};

} // namespace lumadex
