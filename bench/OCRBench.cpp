// Text recognition of a rendered 1920 x 1080 screen page: recognizeText with the four languages
// against the `tesseract` command run as a process on the same image with the same languages
// (goal: no slower), a first scan that loads the engine and races the real time-out, and a cached
// recognizeText of the same image (goal: 1 ms or less).
#include "RenderedDocumentPage.h"
#include "ocr/OCRLanguagePacks.h"
#include "ocr/OCRService.h"
#include "ocr/TesseractRecognizer.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFutureWatcher>
#include <QProcess>
#include <QPromise>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

using namespace lumadex;

const QImage& page() {
    static const QImage image = test::renderDocumentPage().image;
    return image;
}

std::shared_ptr<TesseractRecognizer> recognizer() {
    static const auto shared = std::make_shared<TesseractRecognizer>(
        TesseractRecognizerSettings{LUMADEX_OCR_MODULE, {}, ocrRecognitionLanguages});
    return shared;
}

// The pass is measured however long it takes: the time-out never ends it here.
QFuture<void> never(std::chrono::milliseconds) {
    QPromise<void> promise;
    promise.start();
    return promise.future();
}

// Waits in an event loop, as the program's GUI thread does: a loop that polls for the result
// would take a core from the recognition it waits for.
OCRServiceProtocol::Lines wait(const QFuture<OCRServiceProtocol::Lines>& future) {
    if (!future.isFinished()) {
        QEventLoop loop;
        QFutureWatcher<OCRServiceProtocol::Lines> watcher;
        QObject::connect(&watcher, &QFutureWatcherBase::finished, &loop, &QEventLoop::quit);
        watcher.setFuture(future);
        if (!future.isFinished()) {
            loop.exec();
        }
    }
    return future.result();
}

void recognizeTextFresh(benchmark::State& state) {
    OCRService warmUp({recognizer(), {}, never});
    wait(warmUp.recognizeText(page())); // the engine loads once, as in the program
    for (auto _ : state) {
        OCRService service({recognizer(), {}, never}); // an empty cache: a real pass each time
        QElapsedTimer timer;
        timer.start();
        const auto lines = wait(service.recognizeText(page()));
        state.SetIterationTime(timer.nsecsElapsed() / 1e9);
        if (!lines) {
            state.SkipWithError("recognition failed");
        }
    }
}

// The program's first scan: the engine loads its four languages, then the pass runs against the
// real 5-second time-out, which counts from the start of the pass.
void recognizeTextFirstScan(benchmark::State& state) {
    for (auto _ : state) {
        const auto fresh = std::make_shared<TesseractRecognizer>(
            TesseractRecognizerSettings{LUMADEX_OCR_MODULE, {}, ocrRecognitionLanguages});
        OCRService service({fresh, {}, {}});
        QElapsedTimer timer;
        timer.start();
        const auto lines = wait(service.recognizeText(page()));
        state.SetIterationTime(timer.nsecsElapsed() / 1e9);
        if (!lines) {
            state.SkipWithError(lines.error().kind == OCRError::timeout ? "timed out"
                                                                        : "recognition failed");
        }
    }
}

// The command with one thread, as our engine runs it: Tesseract's OpenMP threads spin while
// they wait for each other, and on a busy machine the command then takes minutes.
QProcessEnvironment oneThread() {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("OMP_THREAD_LIMIT"), QStringLiteral("1"));
    return environment;
}

void tesseractCommand(benchmark::State& state) {
    QTemporaryDir dir;
    const QString image = dir.filePath(QStringLiteral("page.png"));
    page().save(image);
    QProcess command;
    command.setProcessEnvironment(oneThread());
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        command.start(QStringLiteral("tesseract"),
                      {image, dir.filePath(QStringLiteral("out")), QStringLiteral("-l"),
                       QStringLiteral("eng+chi_sim+chi_tra+jpn")});
        command.waitForFinished(-1);
        state.SetIterationTime(timer.nsecsElapsed() / 1e9);
    }
}

void recognizeTextCached(benchmark::State& state) {
    OCRService service({recognizer(), {}, never});
    wait(service.recognizeText(page()));
    for (auto _ : state) {
        benchmark::DoNotOptimize(wait(service.recognizeText(page())));
    }
}

} // namespace

BENCHMARK(recognizeTextFresh)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(recognizeTextFirstScan)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(tesseractCommand)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(recognizeTextCached)->Unit(benchmark::kMicrosecond);
