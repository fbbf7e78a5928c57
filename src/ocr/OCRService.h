#pragma once

#include "ocr/OCRImageDigest.h"
#include "ocr/OCRRecognizerProtocol.h"
#include "ocr/OCRResultCache.h"
#include "ocr/OCRServiceProtocol.h"

#include <QFuture>
#include <QObject>
#include <chrono>

namespace lumadex {

// What a service works with; empty members take the real ones.
struct OCRServiceDependencies {
    // Runs the passes; default: the process's Tesseract recogniser.
    std::shared_ptr<OCRRecognizerProtocol> recognizer;
    // The cache's clock.
    OCRResultCache::Clock now;
    // A future that finishes after the given time on the GUI thread: the time-out's clock.
    std::function<QFuture<void>(std::chrono::milliseconds)> sleep;
};

// Recognises the text lines of an image off the GUI thread, raced against a 5-second time-out,
// flags code lines and caches the lines by image content. Each instance has its own cache.
// Futures finish, and completions run, on the GUI thread.
class OCRService final : public QObject, public OCRServiceProtocol {
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds timeoutDuration{5000};

    explicit OCRService(OCRServiceDependencies dependencies = {}, QObject* parent = nullptr);

    // The real service when the recognition module is installed with the program, else one that
    // reports that recognition is not available.
    static std::shared_ptr<OCRServiceProtocol> makeDefault();

    QFuture<Lines> recognizeText(const QImage& image);
    QFuture<RawLines> performOCRWithTimeout(const QImage& image, std::optional<QRectF> region);

    void recognizeText(const QImage& image, Completion done) override;
    void performOCRWithTimeout(const QImage& image, std::optional<QRectF> region,
                               RawCompletion done) override;

    std::optional<QString> computeImageHash(const QImage& image) { return digest_->digest(image); }
    OCRResultCache& cache() { return cache_; }

    // A region must lie inside the unit square and not be empty.
    static bool isValidRegion(const QRectF& region);
    // Display-ready lines: new ids, confidence clamped to 0...1, code lines flagged.
    static std::vector<OCRResultWithConfidence> convertResults(const std::vector<OCRResult>& raw);

private:
    std::shared_ptr<OCRRecognizerProtocol> recognizer_;
    std::function<QFuture<void>(std::chrono::milliseconds)> sleep_;
    OCRResultCache cache_;
    // Shared with the pool thread that hashes, which may outlive the service.
    std::shared_ptr<OCRImageDigest> digest_ = std::make_shared<OCRImageDigest>();
};

} // namespace lumadex
