#pragma once

#include "model/WatermarkSettings.h"

#include "editor/watermark/SavePresetSheet.h"
#include <QMessageBox>
#include <QPointer>

#include <QWidget>
#include <functional>
#include <optional>

class QHBoxLayout;
class QLabel;
class QScrollArea;
class QToolButton;

namespace lumadex {

class WatermarkViewModel;

// One saved preset: a click applies it; its delete button shows while the pointer is over it.
class PresetChip : public QWidget {
    Q_OBJECT

public:
    PresetChip(const WatermarkPreset& preset, bool isSelected, QWidget* parent = nullptr);
    bool isSelected() const { return isSelected_; }
    bool isHovered() const { return isHovered_; }
    QToolButton& selectButton() const { return *select_; }
    QToolButton& deleteButton() const { return *delete_; }

signals:
    void selected();
    void deleteRequested();

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void setHovered(bool value);

    bool isSelected_;
    bool isHovered_ = false;
    QToolButton* select_;
    QToolButton* delete_;
};

// The strip of saved presets with its "Save current settings as preset" button, the save
// sheet and the delete confirmation.
class WatermarkPresetPicker : public QWidget {
    Q_OBJECT

public:
    explicit WatermarkPresetPicker(WatermarkViewModel& viewModel, QWidget* parent = nullptr);

    QList<PresetChip*> chips() const;
    QToolButton& addButton() const { return *add_; }
    // The open save sheet or delete confirmation, if any.
    SavePresetSheet* saveSheet() const { return sheet_; }
    QMessageBox* deleteConfirmation() const { return confirmation_; }
    QString newPresetName() const { return newPresetName_; }

private:
    void rebuildChips();
    void showSaveSheet();
    void confirmDelete(const WatermarkPreset& preset);

    WatermarkViewModel& viewModel_;
    QToolButton* add_;
    QLabel* empty_;
    QScrollArea* scroll_;
    QHBoxLayout* chipRow_;
    QString newPresetName_;
    QPointer<SavePresetSheet> sheet_;
    QPointer<QMessageBox> confirmation_;
};

} // namespace lumadex
