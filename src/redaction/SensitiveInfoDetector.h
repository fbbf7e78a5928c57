#pragma once

#include "redaction/LineRecognizer.h"
#include "redaction/SensitiveInfoDetectorProtocol.h"
#include "redaction/SensitivePattern.h"

#include <QObject>
#include <QSizeF>
#include <atomic>
#include <memory>

namespace lumadex {

class PatternMatcherProtocol;

// Finds sensitive information in a screenshot: recognises its text, matches every line and
// places each match on the image. Matching runs on a worker thread, so a slow custom pattern
// never stalls the GUI; destroying the detector stops a running match at once and its answer is
// never delivered.
class SensitiveInfoDetector final : public QObject, public SensitiveInfoDetectorProtocol {
public:
    SensitiveInfoDetector(std::shared_ptr<LineRecognizerProtocol> recognizer,
                          std::shared_ptr<const PatternMatcherProtocol> patternMatcher,
                          QObject* parent = nullptr);
    ~SensitiveInfoDetector() override;

    void detectSensitiveInfo(const QImage& image, Completion done) override;

    // The detections of recognised lines in an image of `imageSize` points, in line order and
    // the matcher's order within a line.
    static std::vector<SensitiveInfoDetection> detect(const std::vector<RecognizedLine>& lines,
                                                      const PatternMatcherProtocol& matcher,
                                                      QSizeF imageSize,
                                                      const std::atomic_bool* cancelled = nullptr);

    // Where a match lies, as a fraction of the image with the origin at the lower left: the
    // recogniser's box of its characters grown by 0.02, else its share of the line.
    static QRectF matchRectangle(const RecognizedLine& line, const PatternMatch& match);
    // A box in fractions of the image, lower-left origin, as image points, top-left origin.
    static QRectF toImageSpace(const QRectF& normalized, QSizeF imageSize);

private:
    std::shared_ptr<LineRecognizerProtocol> recognizer_;
    std::shared_ptr<const PatternMatcherProtocol> patternMatcher_;
    // Shared with running work, which may outlive the detector.
    std::shared_ptr<std::atomic_bool> cancelled_;
};

} // namespace lumadex
