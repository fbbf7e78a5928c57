#pragma once

#include "ocr/OCRError.h"
#include "ocr/OCRResult.h"
#include "ocr/OCRValues.h"

#include <QImage>
#include <QRectF>
#include <expected>
#include <functional>
#include <optional>
#include <vector>

namespace lumadex {

// Text recognition of an image. Completions run on the GUI thread; they may be called before
// the call returns.
class OCRServiceProtocol {
public:
    using Lines = std::expected<std::vector<OCRResultWithConfidence>, OCRError>;
    using RawLines = std::expected<std::vector<OCRResult>, OCRError>;
    using Completion = std::function<void(Lines)>;
    using RawCompletion = std::function<void(RawLines)>;

    virtual ~OCRServiceProtocol() = default;

    // The lines of the whole image, in reading order, ready to show: confidence within 0...1,
    // code lines flagged.
    virtual void recognizeText(const QImage& image, Completion done) = 0;

    // The recogniser's raw lines, optionally only those meeting `region` (fractions of the image,
    // origin at the lower-left corner). A service without a recogniser fails with notAvailable.
    virtual void performOCRWithTimeout(const QImage& image, std::optional<QRectF> region,
                                       RawCompletion done) {
        (void)image;
        (void)region;
        done(std::unexpected(OCRError::notAvailable));
    }
};

// The service while no recogniser is installed: every request fails with notAvailable.
class UnavailableOCRService final : public OCRServiceProtocol {
public:
    void recognizeText(const QImage&, Completion done) override {
        done(std::unexpected(OCRError::notAvailable));
    }
};

} // namespace lumadex
