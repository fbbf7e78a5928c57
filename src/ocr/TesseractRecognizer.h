#pragma once

#include "ocr/OCRRecognizerProtocol.h"

#include <QLibrary>
#include <QObject>
#include <QStringList>
#include <QThreadPool>
#include <QTimer>
#include <chrono>
#include <memory>

namespace lumadex {

class OCREngine;

struct TesseractRecognizerSettings {
    // The recognition module; empty: lib/lumadex/liblumadex-ocr-engine.so beside the program's
    // bin folder.
    QString modulePath;
    // The language data folder; empty: defaultTessdataPath() when the engine starts.
    QString dataPath;
    QStringList languages;
    // The engine (about 190 MB with four languages) is released after this long without a scan.
    std::chrono::milliseconds idleRelease = std::chrono::minutes(2);
};

// Recognition with Tesseract through the module loaded on first use. One engine on one worker
// thread (Tesseract is not thread-safe); passes queue behind each other. Lives on the GUI thread.
class TesseractRecognizer final : public QObject, public OCRRecognizerProtocol {
    Q_OBJECT

public:
    explicit TesseractRecognizer(TesseractRecognizerSettings settings);
    ~TesseractRecognizer() override;

    // The process's recogniser with the four languages, shared by every service.
    static std::shared_ptr<TesseractRecognizer> shared();
    static QString defaultModulePath();

    QFuture<Outcome> recognize(const QImage& image, std::shared_ptr<std::atomic_bool> cancelled,
                               std::function<void()> started) override;

    // Whether an engine is held now (it is dropped when idle).
    bool holdsEngine() const;

private:
    // On the worker thread.
    std::expected<OCREngine*, OCRError> engine();
    Outcome runPass(const QImage& image, const std::atomic_bool& cancelled,
                    const std::function<void()>& started);
    void releaseIfIdle(int passesBefore);
    void scheduleRelease();

    TesseractRecognizerSettings settings_;
    QThreadPool worker_;
    QLibrary module_;
    std::unique_ptr<OCREngine> engine_;
    std::atomic_bool holdsEngine_ = false;
    std::atomic_int passes_ = 0;
    QTimer idleTimer_;
};

} // namespace lumadex
