#pragma once

#include "model/ExportFormat.h"

#include <QDialog>
#include <array>
#include <functional>
#include <optional>

class QButtonGroup;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QStackedWidget;

namespace lumadex {

class BatchProcessorViewModel;

// Asks for a folder, starting in `start` when set; none when the user cancels.
using BatchFolderChooser =
    std::function<std::optional<QString>(QWidget* parent, const std::optional<QString>& start)>;

// The sheet that exports the whole queue: the folder (starting from the last one), the name
// template with a live preview, the format, and while the run goes on its progress with a
// cancel button. It closes itself when the run returns; closing it during a run leaves the run
// going. Closing it by any means clears the view model's showExportOptions.
class BatchExportOptionsView : public QDialog {
    Q_OBJECT

public:
    // The format segments in their order: WebP, PNG, JPEG.
    static constexpr std::array<ExportFormat, 3> formatSegments{
        ExportFormat::webp, ExportFormat::png, ExportFormat::jpeg};

    BatchExportOptionsView(BatchProcessorViewModel& viewModel, ExportFormat defaultFormat,
                           BatchFolderChooser chooseFolder = {}, QWidget* parent = nullptr);

    const std::optional<QString>& selectedDirectory() const { return selectedDirectory_; }
    void setSelectedDirectory(std::optional<QString> directory);
    ExportFormat selectedFormat() const { return selectedFormat_; }
    void setSelectedFormat(ExportFormat format);
    QString namingPattern() const;
    void setNamingPattern(const QString& pattern);
    // What the first item would be called if its file were named "screenshot".
    QString previewFileName() const;
    bool canExport() const;

    void chooseFolder();
    // Runs the export; the sheet closes when it returns and no other run is going on.
    void startExport();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void done(int result) override;

private:
    QWidget* buildHeader();
    QWidget* buildForm();
    QWidget* buildProgressPanel();
    void refresh();

    BatchProcessorViewModel& viewModel_;
    BatchFolderChooser chooseFolder_;
    std::optional<QString> selectedDirectory_;
    ExportFormat selectedFormat_;
    QLabel* count_ = nullptr;
    QStackedWidget* body_ = nullptr;
    QLabel* directoryName_ = nullptr;
    QLineEdit* pattern_ = nullptr;
    QWidget* previewRow_ = nullptr;
    QLabel* preview_ = nullptr;
    QButtonGroup* formats_ = nullptr;
    QPushButton* exportButton_ = nullptr;
    QProgressBar* progressBar_ = nullptr;
    QLabel* progressCount_ = nullptr;
    QLabel* currentName_ = nullptr;
};

} // namespace lumadex
