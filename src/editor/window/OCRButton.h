#pragma once

#include "editor/window/AnalysisButton.h"

#include <QMetaObject>

namespace lumadex {

class EditorViewModel;

// Starts text recognition of the screenshot. Busy (a disabled spinner) while its own run is
// loading or while the OCR view model scans, also when the scan was started elsewhere. At most
// one run at a time; taken off the screen it stops loading at once and drops its run, so a late
// end of that scan changes nothing here.
class OCRButton : public AnalysisButton {
    Q_OBJECT

public:
    explicit OCRButton(EditorViewModel& viewModel, QWidget* parent = nullptr);

    bool isLoading() const { return isLoading_; }

protected:
    void leaveScreen() override;

private:
    void refresh();
    void recognize();
    void endRun();

    EditorViewModel& viewModel_;
    bool isLoading_ = false;
    // The running recognition: waits for the OCR view model to stop scanning.
    QMetaObject::Connection ocrTask_;
};

} // namespace lumadex
