#pragma once

#include <QDialog>
#include <QString>
#include <functional>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;

namespace lumadex {

// The sheet that names a new preset. Save (or Return) runs onSave with the name as typed once
// the trimmed name is not blank; onSave answers the failure text, if any, and then the sheet
// stays open showing it. Otherwise it closes.
class SavePresetSheet : public QDialog {
    Q_OBJECT

public:
    using SaveAction = std::function<std::optional<QString>(const QString& name)>;

    SavePresetSheet(QString presetName, SaveAction onSave, QWidget* parent = nullptr);

    QString presetName() const;
    QLineEdit& nameField() const { return *name_; }
    QPushButton& saveButton() const { return *save_; }
    QString failureText() const;

private:
    void save();

    SaveAction onSave_;
    QLineEdit* name_;
    QLabel* failure_;
    QPushButton* save_;
};

} // namespace lumadex
