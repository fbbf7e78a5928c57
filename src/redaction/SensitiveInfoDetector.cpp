#include "redaction/SensitiveInfoDetector.h"

#include "redaction/PatternMatcher.h"
#include "redaction/TextCharacters.h"

#include <QFutureWatcher>
#include <QPointer>
#include <QtConcurrent/QtConcurrentRun>
#include <algorithm>
#include <cmath>

namespace lumadex {

namespace {

// How far a recognised character box is widened on every side.
constexpr double characterBoxMargin = 0.02;
// The share of a line a match gets on each side, at least and in addition for short matches.
constexpr double slicePadding = 0.08;

QRectF widenedCharacterBox(const QRectF& box) {
    const double x = box.x();
    const double y = box.y();
    return QRectF(std::max(0.0, x - characterBoxMargin), std::max(0.0, y - characterBoxMargin),
                  std::min(box.width() + 2 * characterBoxMargin, (1 - x) + characterBoxMargin),
                  std::min(box.height() + 2 * characterBoxMargin, (1 - y) + characterBoxMargin));
}

} // namespace

SensitiveInfoDetector::SensitiveInfoDetector(
    std::shared_ptr<LineRecognizerProtocol> recognizer,
    std::shared_ptr<const PatternMatcherProtocol> patternMatcher, QObject* parent)
    : QObject(parent), recognizer_(std::move(recognizer)),
      patternMatcher_(std::move(patternMatcher)),
      cancelled_(std::make_shared<std::atomic_bool>(false)) {}

SensitiveInfoDetector::~SensitiveInfoDetector() {
    cancelled_->store(true);
}

QRectF SensitiveInfoDetector::matchRectangle(const RecognizedLine& line,
                                             const PatternMatch& match) {
    const TextCharacters characters(line.text);
    const qsizetype lineLength = characters.count();
    if (lineLength == 0) {
        return line.boundingBox;
    }
    if (line.boxOfRange) {
        if (const std::optional<QRectF> box = line.boxOfRange(match.start, match.end)) {
            return widenedCharacterBox(*box);
        }
    }
    const qsizetype before = characters.charactersBefore(match.start);
    const qsizetype through = characters.charactersBefore(match.end);
    const double ratio = double(TextCharacters(match.matchedText).count()) / double(lineLength);
    if (ratio > 0.5) {
        return line.boundingBox;
    }
    const double pad = slicePadding + slicePadding * (1 - ratio);
    const double start = std::max(0.0, double(before) / double(lineLength) - pad);
    const double end = std::min(1.0, double(through) / double(lineLength) + pad);
    const QRectF& box = line.boundingBox;
    return QRectF(box.x() + box.width() * start, box.y(), box.width() * (end - start),
                  box.height());
}

QRectF SensitiveInfoDetector::toImageSpace(const QRectF& normalized, QSizeF imageSize) {
    const double width = std::fabs(normalized.width());
    const double height = std::fabs(normalized.height());
    return QRectF(normalized.x() * imageSize.width(),
                  (1 - normalized.y() - height) * imageSize.height(), width * imageSize.width(),
                  height * imageSize.height());
}

std::vector<SensitiveInfoDetection>
SensitiveInfoDetector::detect(const std::vector<RecognizedLine>& lines,
                              const PatternMatcherProtocol& matcher, QSizeF imageSize,
                              const std::atomic_bool* cancelled) {
    std::vector<SensitiveInfoDetection> detections;
    for (const RecognizedLine& line : lines) {
        for (const PatternMatch& match : matcher.findMatches(line.text, cancelled)) {
            detections.push_back({toImageSpace(matchRectangle(line, match), imageSize),
                                  QString::fromLatin1(rawValue(match.type)), match.matchedText,
                                  line.confidence});
        }
    }
    return detections;
}

void SensitiveInfoDetector::detectSensitiveInfo(const QImage& image, Completion done) {
    const QSizeF imageSize = image.deviceIndependentSize();
    if (image.isNull() || !(imageSize.width() > 0) || !(imageSize.height() > 0)) {
        done(std::unexpected(
            SensitiveInfoDetectionError{SensitiveInfoDetectionError::Kind::noImageProvided, {}}));
        return;
    }
    QPointer<SensitiveInfoDetector> self(this);
    recognizer_->performOCRWithTimeout(image, [self, imageSize, done](auto lines) {
        if (!self) {
            return;
        }
        if (!lines) {
            done(std::unexpected(SensitiveInfoDetectionError{
                SensitiveInfoDetectionError::Kind::ocrFailed, lines.error()}));
            return;
        }
        // The worker holds what it reads, so it may finish after the detector is gone.
        auto* watcher = new QFutureWatcher<std::vector<SensitiveInfoDetection>>(self);
        QObject::connect(watcher, &QFutureWatcherBase::finished, self, [watcher, done] {
            watcher->deleteLater();
            done(watcher->result());
        });
        watcher->setFuture(
            QtConcurrent::run([matcher = self->patternMatcher_, cancelled = self->cancelled_,
                               lines = std::move(*lines), imageSize] {
                return detect(lines, *matcher, imageSize, cancelled.get());
            }));
    });
}

} // namespace lumadex
