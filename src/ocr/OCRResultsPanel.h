#pragma once

#include "ocr/OCRDisplayMode.h"

#include <QHash>
#include <QPointer>
#include <QUuid>
#include <QWidget>
#include <functional>

class QAbstractButton;
class QLabel;
class QPushButton;
class QStackedWidget;
class QVBoxLayout;

namespace lumadex {

class OCRResultRow;
class OCRViewModel;

// The sheet that lists what recognition found: a header with the block count and a close
// button, a switch between the blocks and the whole text (starting at the whole text each time
// it is built), and "Copy All" / "Clear". Every action is a call into the view model; `close`
// hides the sheet (the editor passes a write of false to the view model's showResultsPanel).
class OCRResultsPanel : public QWidget {
    Q_OBJECT

public:
    static constexpr QSize fixedSize{420, 480};

    OCRResultsPanel(OCRViewModel& viewModel, std::function<void()> close,
                    QWidget* parent = nullptr);

    OCRDisplayMode displayMode() const { return displayMode_; }
    void setDisplayMode(OCRDisplayMode mode);

    // The parts tests and the editor look at.
    QLabel* countBadge() const { return countBadge_; }
    QLabel* fullTextLabel() const { return fullText_; }
    QWidget* emptyState() const { return emptyState_; }
    QWidget* picker() const { return picker_; }
    QAbstractButton* modeButton(OCRDisplayMode mode) const;
    QAbstractButton* closeButton() const { return closeButton_; }
    QPushButton* copyAllButton() const { return copyAllButton_; }
    QPushButton* clearButton() const { return clearButton_; }
    // The rows in result order.
    std::vector<OCRResultRow*> rows() const;

private:
    QWidget* buildHeader();
    QWidget* buildResults();
    QWidget* buildEmptyState();
    QWidget* buildFooter();
    void syncResults();
    void syncSelection();

    OCRViewModel& viewModel_;
    std::function<void()> close_;
    OCRDisplayMode displayMode_ = OCRDisplayMode::fullText;

    QLabel* countBadge_ = nullptr;
    QAbstractButton* closeButton_ = nullptr;
    QWidget* emptyState_ = nullptr;
    QWidget* resultsView_ = nullptr;
    QWidget* picker_ = nullptr;
    QAbstractButton* blocksButton_ = nullptr;
    QAbstractButton* fullTextButton_ = nullptr;
    QStackedWidget* pages_ = nullptr;
    QVBoxLayout* rowList_ = nullptr;
    QLabel* fullText_ = nullptr;
    QPushButton* copyAllButton_ = nullptr;
    QPushButton* clearButton_ = nullptr;
    // Rows by result id, so a row keeps its hover and copy feedback while its result stays.
    QHash<QUuid, QPointer<OCRResultRow>> rowsById_;
};

} // namespace lumadex
