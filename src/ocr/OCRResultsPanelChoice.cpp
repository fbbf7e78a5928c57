#include "ocr/OCRResultsPanelChoice.h"

#include "ocr/ApertiumOCRTranslationService.h"
#include "ocr/OCRResultsPanel.h"
#include "ocr/OCRTranslationResultsPanel.h"

#include <cstdio>

namespace lumadex {

bool translationIsInstalled() {
    if (!installedApertiumProgram().isEmpty()) {
        return true;
    }
    static bool told = false;
    if (!std::exchange(told, true)) {
        std::fprintf(stderr, "%s\n", qPrintable(ApertiumOCRTranslationService::installHint()));
    }
    return false;
}

QWidget* makeOCRResultsPanel(OCRViewModel& viewModel, std::function<void()> close,
                             bool withTranslation) {
    if (withTranslation) {
        return new OCRTranslationResultsPanel(viewModel, std::move(close));
    }
    return new OCRResultsPanel(viewModel, std::move(close));
}

} // namespace lumadex
