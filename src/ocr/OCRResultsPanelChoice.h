#pragma once

#include <QWidget>
#include <functional>

namespace lumadex {

class OCRViewModel;

// Whether this machine can translate: an apertium executable on PATH. Without one it says once
// per process, on stderr, which packages bring translation.
bool translationIsInstalled();

// The results panel the editor shows: the one with translation when `withTranslation`, the
// plain one otherwise. `close` writes false into the view model's showResultsPanel.
QWidget* makeOCRResultsPanel(OCRViewModel& viewModel, std::function<void()> close,
                             bool withTranslation);

} // namespace lumadex
