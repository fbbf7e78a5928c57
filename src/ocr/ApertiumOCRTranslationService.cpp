#include "ocr/ApertiumOCRTranslationService.h"

#include <QProcess>
#include <QStandardPaths>
#include <QStringList>

namespace lumadex {

namespace {

QString unsupportedPairMessage() {
    return ApertiumOCRTranslationService::tr("This language pair isn't supported.");
}

QString noTranslationMessage() {
    return ApertiumOCRTranslationService::tr("No translation was returned.");
}

// apertium's last stderr line says what went wrong; without one, how the process ended.
QString processFailure(QProcess& process) {
    const QStringList lines = QString::fromUtf8(process.readAllStandardError())
                                  .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    if (!lines.isEmpty()) {
        return lines.last().trimmed();
    }
    if (process.exitStatus() == QProcess::CrashExit || process.error() != QProcess::UnknownError) {
        return process.errorString();
    }
    return ApertiumOCRTranslationService::tr("apertium exited with code %1")
        .arg(process.exitCode());
}

// apertium's tools abort, and its pipeline still exits 0 with no output, when the user's locale
// is not installed: they run under C.UTF-8, which always is (they read and write UTF-8).
QProcessEnvironment apertiumEnvironment() {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    return environment;
}

} // namespace

ApertiumOCRTranslationService::ApertiumOCRTranslationService(
    std::optional<QString> targetLanguageIdentifier, Options options)
    : targetLanguageIdentifier_(std::move(targetLanguageIdentifier)), options_(std::move(options)),
      languageDetector_(options_.languageDetectionModule) {
    timeout_.setSingleShot(true);
    connect(&timeout_, &QTimer::timeout, this, [this] {
        settleProcess(tr("apertium gave no answer within %1 seconds")
                          .arg(options_.timeoutMilliseconds / 1000.0));
    });
    listingTimeout_.setSingleShot(true);
    connect(&listingTimeout_, &QTimer::timeout, this, [this] { settleListing({}); });
}

ApertiumOCRTranslationService::~ApertiumOCRTranslationService() {
    for (QProcess* process : {process_.data(), listing_.data()}) {
        if (process != nullptr) {
            process->disconnect(this);
            process->kill();
            process->waitForFinished(1000);
        }
    }
}

QString installedApertiumProgram() {
    return QStandardPaths::findExecutable(QStringLiteral("apertium"));
}

QString ApertiumOCRTranslationService::installHint() {
    return QStringLiteral(
        "[ApertiumOCRTranslationService] translation needs apertium: install the package "
        "apertium and a language pair such as apertium-eng-spa (Debian 12 also has eng-cat, "
        "en-gl, eo-en, eu-en, hbs-eng, isl-eng and mkd-eng)");
}

void ApertiumOCRTranslationService::withModes(std::function<void()> then) {
    if (modes_) {
        return then();
    }
    modesWaiters_.push_back(std::move(then));
    if (listing_) {
        return;
    }
    if (options_.program.isEmpty()) {
        return settleListing({});
    }
    auto* listing = new QProcess(this);
    listing_ = listing;
    connect(listing, &QProcess::finished, this, [this, listing] {
        if (listing == listing_) {
            const bool listed =
                listing->exitStatus() == QProcess::NormalExit && listing->exitCode() == 0;
            settleListing(
                listed ? parseApertiumModes(QString::fromUtf8(listing->readAllStandardOutput()))
                       : std::vector<ApertiumMode>{});
        }
    });
    connect(listing, &QProcess::errorOccurred, this, [this, listing](QProcess::ProcessError error) {
        if (listing == listing_ && error == QProcess::FailedToStart) {
            settleListing({});
        }
    });
    listingTimeout_.start(options_.listingTimeoutMilliseconds);
    listing->setProcessEnvironment(apertiumEnvironment());
    listing->start(options_.program, {QStringLiteral("-l")});
}

// Keeps the modes (none when the listing failed) and runs what waited for them. A listing still
// running (the time-out) is killed.
void ApertiumOCRTranslationService::settleListing(std::vector<ApertiumMode> modes) {
    listingTimeout_.stop();
    if (QProcess* listing = listing_) {
        listing_.clear();
        listing->disconnect(this);
        if (listing->state() != QProcess::NotRunning) {
            listing->kill();
            listing->waitForFinished(1000);
        }
        listing->deleteLater();
    }
    modes_ = std::move(modes);
    for (const std::function<void()>& waiter : std::exchange(modesWaiters_, {})) {
        waiter();
    }
}

void ApertiumOCRTranslationService::loadSupportedLanguages(LanguagesLoaded loaded) {
    withModes([this, loaded = std::move(loaded)] { loaded(languageOptions(*modes_)); });
}

void ApertiumOCRTranslationService::failAll(const std::vector<OCRTranslationRequest>& requests,
                                            const QString& message) {
    for (const OCRTranslationRequest& request : requests) {
        onEvent_(OCRTranslationEvent::failed(request.id, message));
    }
}

ApertiumOCRTranslationService::Job
ApertiumOCRTranslationService::jobFor(std::vector<OCRTranslationRequest> requests,
                                      const std::optional<QString>& source) {
    if (source && namesSameLanguage(*source, *targetLanguageIdentifier_)) {
        return {Job::Kind::sameLanguage, std::move(requests), std::nullopt};
    }
    std::optional<ApertiumMode> mode =
        source ? modeFor(*modes_, *source, *targetLanguageIdentifier_) : std::nullopt;
    return {mode ? Job::Kind::run : Job::Kind::unsupported, std::move(requests), std::move(mode)};
}

void ApertiumOCRTranslationService::translate(std::vector<OCRTranslationRequest> requests,
                                              EventHandler onEvent, Finished finished) {
    onEvent_ = std::move(onEvent);
    finished_ = std::move(finished);
    jobs_.clear();
    if (requests.empty()) {
        return finish(false);
    }
    if (options_.program.isEmpty()) {
        failAll(requests, tr("Translation session is unavailable."));
        return finish(false);
    }
    if (!targetLanguageIdentifier_) {
        failAll(requests, tr("Choose a target language."));
        return finish(false);
    }
    withModes(
        [this, generation = ++translationGeneration_, requests = std::move(requests)]() mutable {
            if (generation == translationGeneration_) {
                planJobs(std::move(requests));
                runNextJob();
            }
        });
}

// The jobs of a translation, in order: the blocks already in the target language, one job per
// detected language, then each undetermined block alone.
void ApertiumOCRTranslationService::planJobs(std::vector<OCRTranslationRequest> requests) {
    // A block too short to tell takes the language of all blocks together.
    QStringList texts;
    for (const OCRTranslationRequest& request : requests) {
        texts.append(request.sourceText);
    }
    const std::optional<QString> dominant =
        languageDetector_.detectLanguage(texts.join(QLatin1Char('\n')));
    GroupedTranslationRequests grouped = groupTranslationRequests(
        std::move(requests), *targetLanguageIdentifier_, [this, &dominant](const QString& text) {
            return languageDetector_.detectLanguage(text, dominant);
        });

    jobs_.push_back({Job::Kind::sameLanguage, std::move(grouped.sameLanguageRequests), {}});
    for (OCRTranslationBatch& batch : grouped.batches) {
        jobs_.push_back(jobFor(std::move(batch.requests), batch.sourceLanguageIdentifier));
    }
    // Still unknown: each alone, from CLD2's best guess.
    for (OCRTranslationRequest& request : grouped.undeterminedRequests) {
        const std::optional<QString> guess =
            languageDetector_.bestGuessLanguage(request.sourceText);
        jobs_.push_back(jobFor({std::move(request)}, guess));
    }
}

void ApertiumOCRTranslationService::runNextJob() {
    while (!jobs_.empty()) {
        Job job = std::move(jobs_.front());
        jobs_.pop_front();
        switch (job.kind) {
        case Job::Kind::sameLanguage:
            for (const OCRTranslationRequest& request : job.requests) {
                onEvent_(OCRTranslationEvent::sameLanguage(request.id, targetLanguageIdentifier_));
            }
            break;
        case Job::Kind::unsupported:
            failAll(job.requests, unsupportedPairMessage());
            break;
        case Job::Kind::run:
            return startProcess(std::move(job));
        }
    }
    finish(false);
}

void ApertiumOCRTranslationService::startProcess(Job job) {
    auto* process = new QProcess(this);
    process_ = process;
    running_ = std::move(job);
    connect(process, &QProcess::finished, this, [this, process] {
        if (process == process_) {
            const bool succeeded =
                process->exitStatus() == QProcess::NormalExit && process->exitCode() == 0;
            settleProcess(succeeded ? std::nullopt : std::optional(processFailure(*process)));
        }
    });
    connect(process, &QProcess::errorOccurred, this, [this, process](QProcess::ProcessError error) {
        // A crash or a failed write also ends in `finished`; a failed start does not.
        if (process == process_ && error == QProcess::FailedToStart) {
            settleProcess(process->errorString());
        }
    });
    process->setProcessEnvironment(apertiumEnvironment());
    process->start(options_.program, {QStringLiteral("-u"), QStringLiteral("-f"),
                                      QStringLiteral("txt"), running_->mode->name});
    process->write(apertiumInput(running_->requests));
    process->closeWriteChannel();
    timeout_.start(options_.timeoutMilliseconds);
}

// Answers the running group: paragraph by paragraph in order, or every unanswered request with
// `failure`. A process still running (the time-out) is killed.
void ApertiumOCRTranslationService::settleProcess(const std::optional<QString>& failure) {
    timeout_.stop();
    QProcess* process = process_;
    process_.clear();
    Job job = std::move(*running_);
    running_.reset();
    process->disconnect(this);
    if (process->state() != QProcess::NotRunning) {
        process->kill();
        process->waitForFinished(1000);
    }
    const QStringList paragraphs =
        failure ? QStringList{} : apertiumParagraphs(process->readAllStandardOutput());
    process->deleteLater();
    for (std::size_t i = 0; i < job.requests.size(); ++i) {
        const QUuid id = job.requests[i].id;
        if (failure) {
            onEvent_(OCRTranslationEvent::failed(id, *failure));
        } else if (std::cmp_less(i, paragraphs.size())) {
            onEvent_(OCRTranslationEvent::translated(id, paragraphs[static_cast<qsizetype>(i)],
                                                     job.mode->sourceLanguageIdentifier,
                                                     job.mode->targetLanguageIdentifier));
        } else {
            onEvent_(OCRTranslationEvent::failed(id, noTranslationMessage()));
        }
    }
    runNextJob();
}

void ApertiumOCRTranslationService::cancel() {
    if (!finished_) {
        return;
    }
    ++translationGeneration_;
    jobs_.clear();
    timeout_.stop();
    running_.reset();
    if (QProcess* process = process_) {
        process_.clear();
        process->disconnect(this);
        process->kill();
        process->waitForFinished(1000);
        process->deleteLater();
    }
    finish(true);
}

// Last thing the service does for a translation: the caller may drop the service in `finished`.
void ApertiumOCRTranslationService::finish(bool cancelled) {
    onEvent_ = {};
    if (Finished finished = std::exchange(finished_, {})) {
        finished(cancelled);
    }
}

} // namespace lumadex
