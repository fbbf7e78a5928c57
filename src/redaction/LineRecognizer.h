#pragma once

#include <QImage>
#include <QRectF>
#include <QString>
#include <expected>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace lumadex {

class OCRServiceProtocol;

// One recognised line as detection needs it. Boxes are fractions 0 to 1 of the image, origin at
// the lower-left corner.
struct RecognizedLine {
    QString text;
    QRectF boundingBox;
    float confidence = 0;
    // The box of the characters between two UTF-16 offsets of `text`, when the recogniser
    // knows where they lie; may be empty.
    std::function<std::optional<QRectF>(qsizetype start, qsizetype end)> boxOfRange;
};

// Whole-image text recognition with a time-out, as the detector uses it. `done` receives the
// lines in the recogniser's order, or the description of its failure, on the GUI thread.
class LineRecognizerProtocol {
public:
    using Completion = std::function<void(std::expected<std::vector<RecognizedLine>, QString>)>;

    virtual ~LineRecognizerProtocol() = default;
    virtual void performOCRWithTimeout(const QImage& image, Completion done) = 0;
};

// The lines of an OCR service's raw whole-image pass, with the boxes of their characters where
// the recogniser reports them; a line without them places a match by its share of the line.
class OCRServiceLineRecognizer final : public LineRecognizerProtocol {
public:
    explicit OCRServiceLineRecognizer(std::shared_ptr<OCRServiceProtocol> ocrService);

    void performOCRWithTimeout(const QImage& image, Completion done) override;

private:
    std::shared_ptr<OCRServiceProtocol> ocrService_;
};

} // namespace lumadex
