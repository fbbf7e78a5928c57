#include "ocr/TesseractRecognizer.h"

#include "ocr/OCRLanguagePacks.h"
#include "ocr/OCRLineConversion.h"
#include "ocr/engine/OCREngine.h"
#include "platform/Diagnostics.h"
#include "platform/ProgramModule.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QtConcurrent/QtConcurrentRun>

namespace lumadex {

TesseractRecognizer::TesseractRecognizer(TesseractRecognizerSettings settings)
    : settings_(std::move(settings)) {
    if (settings_.modulePath.isEmpty()) {
        settings_.modulePath = defaultModulePath();
    }
    worker_.setMaxThreadCount(1);
    worker_.setExpiryTimeout(-1);
    idleTimer_.setSingleShot(true);
    idleTimer_.setInterval(settings_.idleRelease);
    // The engine goes before the program's static data, which Tesseract's own statics are among.
    if (QCoreApplication::instance() != nullptr) {
        connect(QCoreApplication::instance(), &QObject::destroyed, this, [this] {
            worker_.waitForDone();
            engine_.reset();
            holdsEngine_ = false;
        });
    }
    connect(&idleTimer_, &QTimer::timeout, this, [this] {
        const int passes = passes_;
        worker_.start([this, passes] { releaseIfIdle(passes); });
    });
}

TesseractRecognizer::~TesseractRecognizer() {
    worker_.waitForDone();
    engine_.reset();
}

std::shared_ptr<TesseractRecognizer> TesseractRecognizer::shared() {
    static const auto recognizer = std::make_shared<TesseractRecognizer>(
        TesseractRecognizerSettings{{}, {}, ocrRecognitionLanguages});
    return recognizer;
}

QString TesseractRecognizer::defaultModulePath() {
    return ProgramModule::installedFolder() + QStringLiteral("/liblumadex-ocr-engine.so");
}

QFuture<TesseractRecognizer::Outcome>
TesseractRecognizer::recognize(const QImage& image, std::shared_ptr<std::atomic_bool> cancelled,
                               std::function<void()> started) {
    ++passes_;
    idleTimer_.stop();
    // A future takes one continuation: the caller's goes on the one returned here.
    return QtConcurrent::run(&worker_,
                             [this, image, cancelled, started = std::move(started)] {
                                 return runPass(image, *cancelled, started);
                             })
        .then(this, [this](Outcome outcome) {
            scheduleRelease();
            return outcome;
        });
}

bool TesseractRecognizer::holdsEngine() const {
    return holdsEngine_;
}

void TesseractRecognizer::scheduleRelease() {
    idleTimer_.start();
}

void TesseractRecognizer::releaseIfIdle(int passesBefore) {
    if (passes_ == passesBefore) {
        engine_.reset();
        holdsEngine_ = false;
    }
}

std::expected<OCREngine*, OCRError> TesseractRecognizer::engine() {
    if (engine_) {
        return engine_.get();
    }
    const QString dataPath =
        settings_.dataPath.isEmpty() ? defaultTessdataPath() : settings_.dataPath;
    const auto languages = selectOCRLanguages(settings_.languages, dataPath);
    if (!languages) {
        return std::unexpected(languages.error());
    }
    for (const QString& note : languages->missingPackNotes) {
        warnOnce(QStringLiteral("[TesseractRecognizer] %1; recognising without it").arg(note));
    }
    if (!module_.isLoaded()) {
        module_.setFileName(settings_.modulePath);
    }
    auto factory = reinterpret_cast<OCREngineFactory>(module_.resolve(ocrEngineFactorySymbol));
    if (factory == nullptr) {
        return std::unexpected(
            OCRError(OCRError::recognitionFailed,
                     QStringLiteral("The text recognition module cannot be loaded: %1")
                         .arg(module_.errorString())));
    }
    QString error;
    engine_.reset(factory(QFile::encodeName(dataPath).constData(),
                          languages->tesseractLanguages.toUtf8().constData(), &error));
    if (!engine_) {
        return std::unexpected(OCRError(OCRError::recognitionFailed, error));
    }
    holdsEngine_ = true;
    return engine_.get();
}

TesseractRecognizer::Outcome TesseractRecognizer::runPass(const QImage& image,
                                                          const std::atomic_bool& cancelled,
                                                          const std::function<void()>& started) {
    const auto recogniser = engine();
    if (!recogniser) {
        return std::unexpected(recogniser.error());
    }
    if (started) {
        started();
    }
    const auto lines = (*recogniser)->recognize(image, cancelled);
    if (!lines) {
        return std::unexpected(OCRError(OCRError::recognitionFailed, lines.error()));
    }
    std::vector<OCRResult> results;
    results.reserve(lines->size());
    for (const OCREngineLine& line : *lines) {
        results.push_back(toOCRResult(line, image.size()));
    }
    return results;
}

} // namespace lumadex
