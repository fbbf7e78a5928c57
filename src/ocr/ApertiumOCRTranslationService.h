#pragma once

#include "ocr/ApertiumModes.h"
#include "ocr/LanguageDetection.h"
#include "ocr/OCRTranslationServiceProtocol.h"

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <deque>
#include <optional>

class QProcess;

namespace lumadex {

// The `apertium` executable found on PATH; empty when there is none.
QString installedApertiumProgram();

struct ApertiumServiceOptions {
    QString program = installedApertiumProgram(); // empty: apertium is not installed
    int timeoutMilliseconds = 60000;
    // `apertium -l` answers in a fraction of a second; past this it counts as failed.
    int listingTimeoutMilliseconds = 10000;
    QString languageDetectionModule = defaultLanguageDetectionModulePath();
};

// Translation on this machine with apertium, run as a process with a fixed argument list (never
// through a shell). The languages come from `apertium -l`, asked once per service and without
// blocking (a translation waits for them); requests are
// grouped by the language CLD2 detects, and each group with a mode for it and the target is one
// `apertium -u -f txt <mode>` run, texts on stdin separated by blank lines. A run that fails,
// crashes or takes longer than the time-out fails its unanswered requests.
class ApertiumOCRTranslationService final : public QObject, public OCRTranslationServiceProtocol {
    Q_OBJECT

public:
    using Options = ApertiumServiceOptions;

    // `targetLanguageIdentifier` is where translations go; none for a service that only lists
    // languages.
    explicit ApertiumOCRTranslationService(std::optional<QString> targetLanguageIdentifier,
                                           Options options = {});
    ~ApertiumOCRTranslationService() override;

    static QString installedProgram() { return installedApertiumProgram(); }
    // The one diagnostic line shown when apertium is missing: the packages that bring it.
    static QString installHint();

    void loadSupportedLanguages(LanguagesLoaded loaded) override;
    void translate(std::vector<OCRTranslationRequest> requests, EventHandler onEvent,
                   Finished finished) override;
    void cancel() override;

private:
    // One step of a translation, done in order: a group for one apertium run, or requests that
    // are answered without one.
    struct Job {
        enum class Kind { run, sameLanguage, unsupported } kind;
        std::vector<OCRTranslationRequest> requests;
        std::optional<ApertiumMode> mode;
    };

    // Runs `then` once the modes are listed: at once when they are, else when `apertium -l`
    // has answered, failed or timed out (no modes).
    void withModes(std::function<void()> then);
    void settleListing(std::vector<ApertiumMode> modes);
    void planJobs(std::vector<OCRTranslationRequest> requests);
    void failAll(const std::vector<OCRTranslationRequest>& requests, const QString& message);
    Job jobFor(std::vector<OCRTranslationRequest> requests, const std::optional<QString>& source);
    void runNextJob();
    void startProcess(Job job);
    void settleProcess(const std::optional<QString>& failure);
    void finish(bool cancelled);

    std::optional<QString> targetLanguageIdentifier_;
    Options options_;
    std::optional<std::vector<ApertiumMode>> modes_;
    std::vector<std::function<void()>> modesWaiters_;
    QPointer<QProcess> listing_;
    QTimer listingTimeout_;
    // Raised by each translation and each cancel: a translation waiting for the modes is still
    // wanted only while it holds the latest value.
    int translationGeneration_ = 0;
    TextLanguageDetector languageDetector_;

    EventHandler onEvent_;
    Finished finished_;
    std::deque<Job> jobs_;
    std::optional<Job> running_;
    QPointer<QProcess> process_;
    QTimer timeout_;
};

} // namespace lumadex
