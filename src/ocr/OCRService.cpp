#include "ocr/OCRService.h"

#include "ocr/CodeLineDetection.h"
#include "ocr/TesseractRecognizer.h"

#include <QFileInfo>
#include <QPromise>
#include <QTimer>
#include <QtConcurrent/QtConcurrentRun>
#include <algorithm>
#include <cmath>

namespace lumadex {

namespace {

QFuture<void> sleepOnTimer(QObject* context, std::chrono::milliseconds duration) {
    auto promise = std::make_shared<QPromise<void>>();
    promise->start();
    QTimer::singleShot(duration, context, [promise] { promise->finish(); });
    return promise->future();
}

// The race between one pass and the time-out: whichever ends first settles the outcome.
struct PassRace {
    QPromise<OCRServiceProtocol::RawLines> promise;
    std::shared_ptr<std::atomic_bool> cancelled = std::make_shared<std::atomic_bool>(false);
    bool settled = false;
    // Finished once, from whichever thread sees the pass begin (or end without beginning):
    // a second finish would run its continuation again.
    QPromise<void> started;
    std::atomic_bool hasStarted = false;

    void markStarted() {
        if (!hasStarted.exchange(true)) {
            started.finish();
        }
    }

    void settle(OCRServiceProtocol::RawLines outcome) {
        if (std::exchange(settled, true)) {
            return;
        }
        promise.addResult(std::move(outcome));
        promise.finish();
    }
};

template <typename T> QFuture<T> readyFuture(T value) {
    QPromise<T> promise;
    promise.start();
    promise.addResult(std::move(value));
    promise.finish();
    return promise.future();
}

} // namespace

OCRService::OCRService(OCRServiceDependencies dependencies, QObject* parent)
    : QObject(parent), recognizer_(dependencies.recognizer ? std::move(dependencies.recognizer)
                                                           : TesseractRecognizer::shared()),
      sleep_(
          dependencies.sleep
              ? std::move(dependencies.sleep)
              : [this](
                    std::chrono::milliseconds duration) { return sleepOnTimer(this, duration); }),
      cache_(dependencies.now ? std::move(dependencies.now) : &QDateTime::currentDateTimeUtc) {}

std::shared_ptr<OCRServiceProtocol> OCRService::makeDefault() {
    if (QFileInfo(TesseractRecognizer::defaultModulePath()).isFile()) {
        return std::make_shared<OCRService>();
    }
    return std::make_shared<UnavailableOCRService>();
}

bool OCRService::isValidRegion(const QRectF& region) {
    // Written so that a coordinate that is not a number fails.
    return region.x() >= 0 && region.y() >= 0 && region.x() + region.width() <= 1 &&
           region.y() + region.height() <= 1 && region.width() > 0 && region.height() > 0;
}

std::vector<OCRResultWithConfidence> OCRService::convertResults(const std::vector<OCRResult>& raw) {
    const std::vector<CodeBlock> codeBlocks = codelines::detectCodeBlocks(raw);
    std::vector<OCRResultWithConfidence> lines;
    lines.reserve(raw.size());
    for (const OCRResult& result : raw) {
        const bool isCode = std::ranges::any_of(
            codeBlocks, [&](const CodeBlock& block) { return block.bounds == result.boundingBox; });
        lines.push_back({QUuid::createUuid(), result.text, result.boundingBox,
                         std::clamp(static_cast<double>(result.confidence), 0.0, 1.0), isCode});
    }
    return lines;
}

QFuture<OCRService::RawLines> OCRService::performOCRWithTimeout(const QImage& image,
                                                                std::optional<QRectF> region) {
    if (image.isNull() || image.width() <= 0 || image.height() <= 0) {
        return readyFuture<RawLines>(std::unexpected(OCRError::invalidImage));
    }
    if (region && !isValidRegion(*region)) {
        return readyFuture<RawLines>(std::unexpected(OCRError::regionOutOfBounds));
    }
    auto race = std::make_shared<PassRace>();
    race->promise.start();
    race->started.start();
    // The time-out bounds the pass itself: it starts once the recogniser begins, not while the
    // pass waits behind another or the engine loads its language data on first use.
    recognizer_->recognize(image, race->cancelled, [race] { race->markStarted(); })
        .then(this, [race, region](OCRRecognizerProtocol::Outcome outcome) {
            if (outcome && region) {
                std::erase_if(*outcome, [&](const OCRResult& line) {
                    return !line.boundingBox.intersects(*region);
                });
            }
            race->settle(std::move(outcome));
            race->markStarted(); // a pass that failed before it began starts no clock
        });
    race->started.future().then(this, [this, race] {
        if (race->settled) {
            return;
        }
        sleep_(timeoutDuration).then(this, [race] {
            if (!race->settled) {
                // The pass stops at its next progress check; whatever it returns is dropped.
                *race->cancelled = true;
                race->settle(std::unexpected(OCRError::timeout));
            }
        });
    });
    return race->promise.future();
}

QFuture<OCRService::Lines> OCRService::recognizeText(const QImage& image) {
    auto promise = std::make_shared<QPromise<Lines>>();
    promise->start();
    const auto finish = [promise](Lines lines) {
        promise->addResult(std::move(lines));
        promise->finish();
    };
    // Hashing a full screenshot's pixels takes tens of milliseconds: a pool thread does it, and
    // the cache is looked up back on the GUI thread.
    QtConcurrent::run([digest = digest_, image] {
        return digest->digest(image);
    }).then(this, [this, image, finish](std::optional<QString> key) {
        if (key) {
            if (auto cached = cache_.cachedResults(*key)) {
                finish(std::move(*cached));
                return;
            }
        }
        const QSizeF size = image.deviceIndependentSize();
        performOCRWithTimeout(image, std::nullopt)
            .then(this, [this, key, size, finish](RawLines raw) {
                if (!raw) {
                    finish(std::unexpected(raw.error()));
                    return;
                }
                std::vector<OCRResultWithConfidence> lines = convertResults(*raw);
                if (key) {
                    cache_.storeInCache(lines, *key, size);
                }
                finish(std::move(lines));
            });
    });
    return promise->future();
}

namespace {

// A continuation attached to a future that has already finished runs inside `then`: the
// completion is posted instead, so that it always runs after the call has returned.
template <typename T, typename Done>
void completeLater(QObject* context, QFuture<T> future, Done done) {
    future.then(context, [context, done = std::move(done)](T outcome) mutable {
        QMetaObject::invokeMethod(
            context,
            [done = std::move(done), outcome = std::move(outcome)]() mutable {
                done(std::move(outcome));
            },
            Qt::QueuedConnection);
    });
}

} // namespace

void OCRService::recognizeText(const QImage& image, Completion done) {
    completeLater(this, recognizeText(image), std::move(done));
}

void OCRService::performOCRWithTimeout(const QImage& image, std::optional<QRectF> region,
                                       RawCompletion done) {
    completeLater(this, performOCRWithTimeout(image, region), std::move(done));
}

} // namespace lumadex
