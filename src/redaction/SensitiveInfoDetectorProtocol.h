#pragma once

#include <QImage>
#include <QRectF>
#include <QString>
#include <expected>
#include <functional>
#include <vector>

namespace lumadex {

// One piece of sensitive information found in an image: its box in image points, origin at the
// top-left corner; its kind (the raw value of a SensitiveInfoType); the matched text and the
// recognition confidence of its line.
struct SensitiveInfoDetection {
    QRectF boundingBox;
    QString type;
    QString text{};
    float confidence = 0;

    bool operator==(const SensitiveInfoDetection&) const = default;
};

// Why a detection failed. `other` carries a failure from outside detection (a service of its
// own) with its description.
struct SensitiveInfoDetectionError {
    enum class Kind { ocrFailed, processingFailed, noImageProvided, other };

    Kind kind;
    QString detail;

    bool operator==(const SensitiveInfoDetectionError&) const = default;
};

// Finds sensitive information (addresses, keys, card numbers, ...) in an image. `done` receives
// the findings or the failure, on the GUI thread; it may be called before the call returns.
class SensitiveInfoDetectorProtocol {
public:
    using Completion = std::function<void(
        std::expected<std::vector<SensitiveInfoDetection>, SensitiveInfoDetectionError>)>;

    virtual ~SensitiveInfoDetectorProtocol() = default;
    virtual void detectSensitiveInfo(const QImage& image, Completion done) = 0;
};

} // namespace lumadex
