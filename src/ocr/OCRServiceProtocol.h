#pragma once

#include <QImage>
#include <QRectF>
#include <QString>
#include <QUuid>
#include <expected>
#include <functional>
#include <memory>
#include <vector>

namespace lumadex {

// One recognised line: its text, its box (fractions 0 to 1 of the image's width and height,
// origin at the lower-left corner) and the recogniser's confidence.
struct OCRResultWithConfidence {
    QUuid id;
    QString text;
    QRectF bounds;
    double confidence = 0;
    bool isCodeBlock = false;

    bool operator==(const OCRResultWithConfidence&) const = default;
};

enum class OCRError { notAvailable, recognitionFailed };
QString message(OCRError error);

// Text recognition of a whole image. `done` receives the lines, in the recogniser's order, or
// the failure; it may be called before recognizeText returns.
class OCRServiceProtocol {
public:
    using Completion =
        std::function<void(std::expected<std::vector<OCRResultWithConfidence>, OCRError>)>;

    virtual ~OCRServiceProtocol() = default;
    virtual void recognizeText(const QImage& image, Completion done) = 0;
};

// The service while no recogniser is installed: every request fails with notAvailable. The
// text-recognition module replaces it.
class UnavailableOCRService final : public OCRServiceProtocol {
public:
    void recognizeText(const QImage&, Completion done) override {
        done(std::unexpected(OCRError::notAvailable));
    }
};

} // namespace lumadex
