// The translation side of the OCR view model: requests, runs, replies and the target language.
#include "model/AppSettingsServiceProtocol.h"
#include "ocr/OCRClipboard.h"
#include "ocr/OCRViewModel.h"

#include <QLocale>
#include <QPointer>

namespace lumadex {

namespace {

bool isWaiting(OCRTranslationStatus status) {
    return status == OCRTranslationStatus::queued || status == OCRTranslationStatus::translating;
}

bool hasTranslation(OCRTranslationStatus status) {
    return status == OCRTranslationStatus::translated ||
           status == OCRTranslationStatus::sameLanguage;
}

} // namespace

void OCRViewModel::setStatus(const QUuid& id, OCRTranslationStatus status, QString failureMessage) {
    auto it = translations_.find(id);
    if (it != translations_.end()) {
        it->status = status;
        it->failureMessage = std::move(failureMessage);
    }
}

void OCRViewModel::translateAll() {
    QSet<QUuid> ids;
    for (const OCRResultWithConfidence& result : results_) {
        if (!result.isCodeBlock) {
            ids.insert(result.id);
        }
    }
    translateBlocks(ids, false);
}

void OCRViewModel::translateBlocks(const QSet<QUuid>& ids, bool includingCodeBlocks) {
    if (!selectedTargetLanguageIdentifier_) {
        return;
    }
    QSet<QUuid> chosen;
    for (const OCRResultWithConfidence& result : results_) {
        if (ids.contains(result.id) && (includingCodeBlocks || !result.isCodeBlock)) {
            chosen.insert(result.id);
        }
    }
    if (chosen.isEmpty()) {
        return;
    }
    // Blocks of the request this one replaces would otherwise wait for replies that are now
    // dropped: they go back to rest.
    for (const QUuid& id : std::as_const(pendingTranslationBlockIDs_)) {
        if (!chosen.contains(id) && translations_.contains(id) &&
            isWaiting(translations_[id].status)) {
            setStatus(id, restingStatus(id));
        }
    }
    pendingTranslationBlockIDs_ = chosen;
    for (const QUuid& id : std::as_const(chosen)) {
        auto it = translations_.find(id);
        if (it != translations_.end()) {
            it->targetText.reset();
            it->sourceLanguageIdentifier.reset();
            it->targetLanguageIdentifier = selectedTargetLanguageIdentifier_;
            it->status = OCRTranslationStatus::queued;
            it->failureMessage.clear();
        }
    }
    emit translationsChanged();
    setTranslationRequestGeneration(translationRequestGeneration_ + 1);
}

void OCRViewModel::cancelTranslations() {
    setTranslationRequestGeneration(translationRequestGeneration_ + 1);
    activeTranslationGeneration_ = translationRequestGeneration_;
    pendingTranslationBlockIDs_.clear();
    setIsTranslating(false);
    for (auto it = translations_.begin(); it != translations_.end(); ++it) {
        if (isWaiting(it->status)) {
            it->status = restingStatus(it.key());
        }
    }
    emit translationsChanged();
}

void OCRViewModel::translatePendingBlocks(std::shared_ptr<OCRTranslationServiceProtocol> service) {
    const int generation = translationRequestGeneration_;
    const QSet<QUuid> pending = pendingTranslationBlockIDs_;
    if (generation < 1 || pending.isEmpty() || !selectedTargetLanguageIdentifier_) {
        return;
    }
    activeTranslationGeneration_ = generation;
    setIsTranslating(true);
    std::vector<OCRTranslationRequest> requests;
    std::vector<QUuid> blocks;
    for (const OCRResultWithConfidence& result : results_) {
        if (pending.contains(result.id)) {
            auto it = translations_.find(result.id);
            if (it != translations_.end()) {
                it->status = OCRTranslationStatus::translating;
                it->targetText.reset();
            }
            requests.push_back({result.id, result.text});
            blocks.push_back(result.id);
        }
    }
    emit translationsChanged();
    QPointer<OCRViewModel> self(this);
    OCRTranslationServiceProtocol* raw = service.get();
    raw->translate(std::move(requests), translationEventHandler(generation),
                   [self, generation, blocks, service = std::move(service)](bool cancelled) {
                       if (self) {
                           self->finishTranslationRun(generation, blocks, cancelled);
                       }
                   });
}

// A run settles its unanswered blocks only while nothing newer has taken over: no later run,
// reset, cancel or clear (the active generation), and no later request (the request
// generation), whose blocks may already be queued again.
void OCRViewModel::finishTranslationRun(int generation, const std::vector<QUuid>& blocks,
                                        bool cancelled) {
    if (activeTranslationGeneration_ != generation || translationRequestGeneration_ != generation) {
        return;
    }
    for (const QUuid& id : blocks) {
        if (translations_.contains(id) && isWaiting(translations_[id].status)) {
            if (cancelled) {
                setStatus(id, restingStatus(id));
            } else {
                setStatus(id, OCRTranslationStatus::failed, tr("No translation was returned."));
            }
        }
    }
    emit translationsChanged();
    setIsTranslating(false);
}

OCRTranslationServiceProtocol::EventHandler OCRViewModel::translationEventHandler(int generation) {
    return [self = QPointer<OCRViewModel>(this), generation](const OCRTranslationEvent& event) {
        if (self) {
            self->handleTranslationEvent(event, generation);
        }
    };
}

void OCRViewModel::handleTranslationEvent(const OCRTranslationEvent& event, int generation) {
    if (generation != translationRequestGeneration_) {
        return;
    }
    auto it = translations_.find(event.id);
    if (it == translations_.end()) {
        return;
    }
    switch (event.kind) {
    case OCRTranslationEvent::Kind::translated:
        it->targetText = event.targetText;
        it->sourceLanguageIdentifier = event.sourceLanguageIdentifier;
        it->targetLanguageIdentifier = event.targetLanguageIdentifier;
        it->status = OCRTranslationStatus::translated;
        it->failureMessage.clear();
        break;
    case OCRTranslationEvent::Kind::sameLanguage:
        it->targetText = it->sourceText;
        it->sourceLanguageIdentifier = event.sourceLanguageIdentifier;
        it->targetLanguageIdentifier = selectedTargetLanguageIdentifier_;
        it->status = OCRTranslationStatus::sameLanguage;
        it->failureMessage.clear();
        break;
    case OCRTranslationEvent::Kind::failed:
        it->targetText.reset();
        it->status = OCRTranslationStatus::failed;
        it->failureMessage = event.message;
        break;
    }
    emit translationsChanged();
}

void OCRViewModel::updateSupportedTranslationLanguages(
    std::vector<TranslationLanguageOption> languages) {
    setSupportedTranslationLanguages(sortedByDisplayName(std::move(languages)));
    if (supportedTranslationLanguages_.empty()) {
        setSelectedTargetLanguageIdentifier(std::nullopt);
        return;
    }
    const QStringList preferred = preferredLanguages_.value_or(QLocale::system().uiLanguages());
    std::vector<QString> candidates;
    if (selectedTargetLanguageIdentifier_) {
        candidates.push_back(*selectedTargetLanguageIdentifier_);
    }
    if (!preferred.isEmpty()) {
        candidates.push_back(preferred.first());
    }
    candidates.push_back(QStringLiteral("en"));
    QString target = supportedTranslationLanguages_.front().identifier;
    for (const QString& candidate : candidates) {
        if (auto match = matchSupportedLanguage(candidate, supportedTranslationLanguages_)) {
            target = *match;
            break;
        }
    }
    setSelectedTargetLanguageIdentifier(target);
    persistTargetLanguage(target);
}

void OCRViewModel::selectTargetLanguage(const QString& identifier) {
    const std::optional<QString> match =
        matchSupportedLanguage(identifier, supportedTranslationLanguages_);
    if (!match || match == selectedTargetLanguageIdentifier_) {
        return;
    }
    setSelectedTargetLanguageIdentifier(match);
    persistTargetLanguage(*match);
    resetTranslationStates();
    translateAll();
}

void OCRViewModel::persistTargetLanguage(const QString& identifier) {
    if (settingsService_ == nullptr) {
        return;
    }
    AppSettings settings = settingsService_->loadSettings();
    if (settings.lastTranslationTargetLanguageIdentifier == identifier) {
        return;
    }
    settings.lastTranslationTargetLanguageIdentifier = identifier;
    settingsService_->saveSettings(settings);
}

std::optional<QString>
OCRViewModel::matchSupportedLanguage(const QString& identifier,
                                     const std::vector<TranslationLanguageOption>& offered) {
    for (const TranslationLanguageOption& option : offered) {
        if (option.identifier.compare(identifier, Qt::CaseInsensitive) == 0) {
            return option.identifier;
        }
    }
    for (const TranslationLanguageOption& option : offered) {
        if (areEquivalentLanguages(option.identifier, identifier)) {
            return option.identifier;
        }
    }
    return std::nullopt;
}

OCRTranslationStatus OCRViewModel::restingStatus(const QUuid& id) const {
    for (const OCRResultWithConfidence& result : results_) {
        if (result.id == id) {
            return result.isCodeBlock ? OCRTranslationStatus::skippedCode
                                      : OCRTranslationStatus::idle;
        }
    }
    return OCRTranslationStatus::idle;
}

bool OCRViewModel::hasIdleTranslations() const {
    for (const OCRResultWithConfidence& result : results_) {
        auto it = translations_.constFind(result.id);
        if (!result.isCodeBlock && it != translations_.cend() &&
            it->status == OCRTranslationStatus::idle) {
            return true;
        }
    }
    return false;
}

bool OCRViewModel::hasTranslatedText() const {
    return std::any_of(
        translations_.cbegin(), translations_.cend(),
        [](const OCRTranslationState& state) { return hasTranslation(state.status); });
}

TranslationProgress OCRViewModel::translationProgress() const {
    TranslationProgress progress;
    for (const OCRTranslationState& state : translations_) {
        if (state.status != OCRTranslationStatus::skippedCode) {
            ++progress.total;
            if (!isWaiting(state.status) && state.status != OCRTranslationStatus::idle) {
                ++progress.done;
            }
        }
    }
    return progress;
}

QString OCRViewModel::translatedFullText() const {
    QStringList texts;
    for (const OCRResultWithConfidence& result : results_) {
        auto it = translations_.constFind(result.id);
        texts.append(it != translations_.cend() && it->targetText ? *it->targetText : result.text);
    }
    return texts.join(QStringLiteral("\n\n"));
}

void OCRViewModel::copyTranslation(const OCRResultWithConfidence& result) {
    auto it = translations_.constFind(result.id);
    if (it == translations_.cend()) {
        return;
    }
    if (it->status == OCRTranslationStatus::sameLanguage) {
        copyToClipboard(it->sourceText);
    } else if (it->status == OCRTranslationStatus::translated && it->targetText) {
        copyToClipboard(*it->targetText);
    } else {
        return;
    }
    setSuccessMessage(tr("Copied translation to clipboard"));
}

} // namespace lumadex
