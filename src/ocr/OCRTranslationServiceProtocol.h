#pragma once

#include "ocr/OCRTranslationValues.h"

#include <functional>
#include <vector>

namespace lumadex {

// Translates recognised blocks into one target language and lists the languages on offer.
// Everything runs on the GUI thread.
class OCRTranslationServiceProtocol {
public:
    using EventHandler = std::function<void(const OCRTranslationEvent&)>;
    // Called once when a translation has ended; `cancelled` when `cancel` stopped it.
    using Finished = std::function<void(bool cancelled)>;

    // The languages that can be chosen as the target, sorted by display name; empty when there
    // are none or they cannot be listed.
    using LanguagesLoaded = std::function<void(std::vector<TranslationLanguageOption>)>;

    virtual ~OCRTranslationServiceProtocol() = default;

    // Lists the target languages without blocking: `loaded` is called once, at once or later on
    // the GUI thread, unless the service is destroyed first. Never fails.
    virtual void loadSupportedLanguages(LanguagesLoaded loaded) = 0;
    // Reports every request once through `onEvent` (failures included), then calls `finished`.
    // Never fails as a whole. One translation at a time per service.
    virtual void translate(std::vector<OCRTranslationRequest> requests, EventHandler onEvent,
                           Finished finished) = 0;
    // Stops the translation under way: no further event, `finished` with cancelled true.
    virtual void cancel() = 0;
};

} // namespace lumadex
