#pragma once

#include "redaction/PatternEditSheet.h"

#include <QMessageBox>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

class QVBoxLayout;

namespace lumadex {

class BuiltInPatternRow;
class CustomPatternSettingsViewModel;

// The sensitive-pattern screen: the built-in patterns with their switches, the user's own
// patterns with edit, delete and switch, and the example patterns with "Use", in a scroll view.
// It owns its view model, made when the view is made (the settings build the view anew each
// time the Privacy tab is shown, so the stored patterns are read afresh), and presents the
// edit sheet and the "Error" alert while the model asks for them. With `showHeader` a title
// row with a close button stands on top; with `useFixedWindowSize` the view is 480 x 560.
class CustomPatternSettingsView : public QWidget {
    Q_OBJECT
public:
    using ViewModelFactory = std::function<std::unique_ptr<CustomPatternSettingsViewModel>()>;

    static constexpr QSize fixedWindowSize{480, 560};

    // Without a factory the model works on the standard user defaults.
    CustomPatternSettingsView(bool showHeader, bool useFixedWindowSize, QWidget* parent = nullptr,
                              const ViewModelFactory& makeViewModel = {});
    ~CustomPatternSettingsView() override;

    CustomPatternSettingsViewModel& viewModel() const { return *viewModel_; }
    PatternEditSheet* sheet() const { return sheet_; }
    QMessageBox* alert() const { return alert_; }

private:
    QWidget* makeHeader();
    QWidget* makeBuiltInSection();
    QWidget* makeCustomSection();
    QWidget* makeExampleSection();
    QWidget* makeEmptyState();
    void showCustomPatterns();
    void showBuiltInStates();
    void presentSheet(bool shown);
    void presentAlert(bool shown);

    std::unique_ptr<CustomPatternSettingsViewModel> viewModel_;
    std::vector<BuiltInPatternRow*> builtInRows_;
    QVBoxLayout* customList_ = nullptr;
    QPointer<PatternEditSheet> sheet_;
    QPointer<QMessageBox> alert_;
};

} // namespace lumadex
