#pragma once

#include "batch/BatchModels.h"

#include <QColor>
#include <QDialog>
#include <QFrame>
#include <functional>

class QLabel;
class QToolButton;

namespace lumadex {

// How a run ended, as the result sheet shows it: colour, symbol and title.
struct BatchExportOutcomeStyle {
    QColor color;
    QString symbol;
    QString title;
};
// All written (green), some failed (orange), or nothing written (red), whatever the failures.
BatchExportOutcomeStyle outcomeStyle(const BatchExportResult& result);
// The sheet's height: 200 + 40 per failure + 30 per written file, at most 500.
int resultSheetHeight(const BatchExportResult& result);

// One failed image: its name and a chevron that shows or hides the message.
class BatchExportErrorRow : public QFrame {
    Q_OBJECT

public:
    BatchExportErrorRow(const BatchExportError& error, QWidget* parent = nullptr);
    bool isExpanded() const { return isExpanded_; }
    void setExpanded(bool expanded);
    QToolButton* chevron() const { return chevron_; }

private:
    bool isExpanded_ = false;
    QToolButton* chevron_ = nullptr;
    QLabel* message_ = nullptr;
};

// The summary after a batch export: the outcome, the counts, the failed images with their
// messages and the written files; "Show in Folder" (only when files were written) calls
// `onReveal` and leaves the sheet open; "Done" (also Ctrl+Return) and the close button close
// it. Names and messages are shown as plain text.
class BatchExportResultView : public QDialog {
    Q_OBJECT

public:
    BatchExportResultView(BatchExportResult result, std::function<void()> onReveal,
                          QWidget* parent = nullptr);

    const BatchExportResult& result() const { return result_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QWidget* buildSummary(const BatchExportOutcomeStyle& outcome);
    QWidget* buildFailures();
    QWidget* buildExportedFiles();

    BatchExportResult result_;
    std::function<void()> onReveal_;
};

} // namespace lumadex
