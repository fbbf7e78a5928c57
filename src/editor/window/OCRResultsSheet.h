#pragma once

#include <QDialog>
#include <QObject>
#include <QPointer>
#include <functional>

namespace lumadex {

class OCRViewModel;

// Presents the text-recognition results as a window-modal sheet on the editor window while the
// view model's showResultsPanel is true. The panel comes from `makePanel`, which gets the write
// of false that closes the sheet; closing the sheet any other way (Escape, the window's close
// button) writes false too. Each presentation builds a new panel.
class OCRResultsSheet : public QObject {
    Q_OBJECT

public:
    using PanelFactory = std::function<QWidget*(OCRViewModel&, std::function<void()> close)>;

    OCRResultsSheet(OCRViewModel& viewModel, PanelFactory makePanel, QWidget* host);
    ~OCRResultsSheet() override;

    // The sheet while it is up.
    QDialog* sheet() const { return sheet_; }

private:
    void sync();

    OCRViewModel& viewModel_;
    PanelFactory makePanel_;
    QWidget* host_;
    QPointer<QDialog> sheet_;
};

} // namespace lumadex
