#pragma once

// Doubles for the translation tests: recognition that answers at once, a translation service
// whose replies wait for the test, and settings in memory.
#include "model/AppSettingsServiceProtocol.h"
#include "ocr/OCRServiceProtocol.h"
#include "ocr/OCRTranslationServiceProtocol.h"

namespace lumadex::test {

// Recognition that answers at once with the lines it holds.
struct ImmediateOCRService final : OCRServiceProtocol {
    std::vector<OCRResultWithConfidence> lines;
    void recognizeText(const QImage&, Completion done) override { done(lines); }
};

// A translation service whose translations wait until the test replies and finishes them.
struct DelayedTranslationService final : OCRTranslationServiceProtocol {
    std::vector<OCRTranslationRequest> requests;
    EventHandler onEvent;
    Finished finished;
    bool wasCancelled = false;

    std::vector<TranslationLanguageOption> languages;
    int listings = 0;

    void loadSupportedLanguages(LanguagesLoaded loaded) override {
        ++listings;
        loaded(languages);
    }
    void translate(std::vector<OCRTranslationRequest> r, EventHandler e, Finished f) override {
        requests = std::move(r);
        onEvent = std::move(e);
        finished = std::move(f);
    }
    // Like the real service: only a translation under way can be cancelled.
    void cancel() override {
        if (finished) {
            wasCancelled = true;
            std::exchange(finished, {})(true);
        }
    }
    void reply(const OCRTranslationEvent& event) { onEvent(event); }
    void finish() { std::exchange(finished, {})(false); }
};

struct MemorySettings final : AppSettingsServiceProtocol {
    AppSettings stored;
    int saves = 0;
    AppSettings loadSettings() override { return stored; }
    void saveSettings(const AppSettings& settings) override {
        stored = settings;
        ++saves;
    }
};

inline OCRResultWithConfidence block(const char* text, bool isCode = false) {
    return {QUuid::createUuid(), QString::fromUtf8(text), QRectF(0.1, 0.1, 0.5, 0.1), 0.9, isCode};
}

} // namespace lumadex::test
