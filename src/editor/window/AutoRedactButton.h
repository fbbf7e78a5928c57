#pragma once

#include "editor/window/AnalysisButton.h"

namespace lumadex {

class EditorViewModel;

// Starts the editor's automatic redaction. Its spinner follows the editor's isScanning; it is
// disabled without a screenshot or while scanning, and a click while busy, or after the button
// was taken off the screen, does nothing.
class AutoRedactButton : public AnalysisButton {
    Q_OBJECT

public:
    explicit AutoRedactButton(EditorViewModel& viewModel, QWidget* parent = nullptr);

private:
    void refresh();
    void redact();

    EditorViewModel& viewModel_;
};

} // namespace lumadex
