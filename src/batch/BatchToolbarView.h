#pragma once

#include <QWidget>
#include <functional>

class QLabel;
class QProgressBar;
class QPushButton;
class QStackedWidget;
class QToolButton;

namespace lumadex {

class BatchProcessorViewModel;

// What the host hands the toolbar; an absent action makes its button do nothing (its enabled
// rule stays).
struct BatchToolbarActions {
    std::function<void()> onApplyToAll;
    std::function<void()> onExportAll;
    std::function<void()> onScanAll;
    // Asks for image files to add; none: the desktop's open panel.
    std::function<QStringList(QWidget* parent)> chooseFiles;
};

// The strip of the editor's batch mode: Add Files, previous / position / next, Apply to All,
// Scan All and Export All; while an export runs, its progress and Cancel take Export All's
// place and the other controls rest.
class BatchToolbarView : public QWidget {
    Q_OBJECT

public:
    BatchToolbarView(BatchProcessorViewModel& viewModel, BatchToolbarActions actions = {},
                     QWidget* parent = nullptr);

    QToolButton* addFilesButton() const { return addFiles_; }
    QToolButton* previousButton() const { return previous_; }
    QToolButton* nextButton() const { return next_; }
    QToolButton* applyToAllButton() const { return applyToAll_; }
    QToolButton* scanAllButton() const { return scanAll_; }
    QToolButton* exportAllButton() const { return exportAll_; }
    QPushButton* cancelButton() const { return cancel_; }
    QLabel* positionLabel() const { return position_; }
    QProgressBar* exportProgressBar() const { return exportProgress_; }
    bool isShowingExportProgress() const;

    // The open panel for images, then the chosen files join the queue.
    void presentAddImagesPanel();

private:
    void refresh();

    BatchProcessorViewModel& viewModel_;
    BatchToolbarActions actions_;
    QToolButton* addFiles_ = nullptr;
    QToolButton* previous_ = nullptr;
    QLabel* position_ = nullptr;
    QToolButton* next_ = nullptr;
    QToolButton* applyToAll_ = nullptr;
    QStackedWidget* scanArea_ = nullptr;
    QToolButton* scanAll_ = nullptr;
    QLabel* scanProgress_ = nullptr;
    QStackedWidget* exportArea_ = nullptr;
    QToolButton* exportAll_ = nullptr;
    QProgressBar* exportProgress_ = nullptr;
    QPushButton* cancel_ = nullptr;
};

} // namespace lumadex
