#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace lumadex {

class CustomPatternSettingsViewModel;

// The window-modal sheet (400 x 360) that adds or edits one custom pattern: name, expression
// and description fields bound to the model's editing fields, a live verdict under the
// expression, and Save/Add, enabled only while the model would accept the input. Confirming
// runs savePattern and closes the sheet unless that raised the alert; Cancel, the close
// button, Escape and Ctrl+Escape close it without saving. Closing in any way clears the model's
// `showAddEditSheet`.
class PatternEditSheet : public QDialog {
    Q_OBJECT
public:
    PatternEditSheet(CustomPatternSettingsViewModel& viewModel, QWidget* parent);

    QLineEdit* nameField() const { return name_; }
    QLineEdit* regexField() const { return regex_; }
    QLineEdit* descriptionField() const { return description_; }
    QLabel* validationLine() const { return validation_; }
    QPushButton* confirmButton() const { return confirm_; }

    void done(int result) override;

private:
    void confirm();
    void refresh();

    CustomPatternSettingsViewModel& viewModel_;
    QLabel* title_;
    QLineEdit* name_;
    QLineEdit* regex_;
    QLineEdit* description_;
    QLabel* validationIcon_;
    QLabel* validation_;
    QWidget* validationRow_;
    QPushButton* confirm_;
};

} // namespace lumadex
